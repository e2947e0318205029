#pragma once

// The subcommands of lumirax-export. argv[0] is the subcommand's name; each
// returns the process's exit status (0 done, 2 bad input, 1 failure).
int tabelle_ausgeben(int argc, char** argv);
int bild_ausgeben(int argc, char** argv);
int kurven_ausgeben(int argc, char** argv);
int polarisation_ausgeben(int argc, char** argv);
