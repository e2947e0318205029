<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Aufruf: lumirax [--language de|en] [--help | --version]

LUMIRAX zeigt, wie eine ebene Lichtwelle an der Grenzfläche zweier Medien
reflektiert und gebrochen wird. Das Programm nimmt keine weiteren Argumente;
Qts eigene Optionen (etwa -platform oder -display) gelten wie in jedem
Qt-Programm.

  --language de|en  in dieser Sprache (sonst die in Extras gewählte, die
                    des Systems oder Deutsch)
  --help            diese Hilfe zeigen
  --version         die Version zeigen

Tabellen und Bilder für Arbeitsblätter: lumirax-export --help
</source>
        <translation>Usage: lumirax [--language de|en] [--help | --version]

LUMIRAX shows how a plane light wave is reflected and refracted at the
boundary between two media. The program takes no further arguments; Qt&apos;s own
options (such as -platform or -display) work as in every Qt program.

  --language de|en  in this language (else the one chosen in Extras, the
                    system&apos;s, or German)
  --help            show this help
  --version         show the version

Tables and pictures for worksheets: lumirax-export --help
</translation>
    </message>
    <message>
        <source>Die Qt-Plattform „%1“ gibt es nicht.</source>
        <translation>There is no Qt platform “%1”.</translation>
    </message>
    <message>
        <source>Die Qt-Plattform „%1“ gibt es nicht; vorhanden sind: %2.</source>
        <translation>There is no Qt platform “%1”; the ones there are: %2.</translation>
    </message>
    <message>
        <source>Die Anzeige %1 ist nicht erreichbar, die Qt-Plattform „%2“ startet nicht.</source>
        <translation>The display %1 cannot be reached, the Qt platform “%2” does not start.</translation>
    </message>
    <message>
        <source>Keine grafische Anzeige: DISPLAY ist nicht gesetzt, die Qt-Plattform „%1“ startet nicht.</source>
        <translation>No graphical display: DISPLAY is not set, the Qt platform “%1” does not start.</translation>
    </message>
    <message>
        <source>Keine Wayland-Anzeige: WAYLAND_DISPLAY ist nicht gesetzt, die Qt-Plattform „%1“ startet nicht.</source>
        <translation>No Wayland display: WAYLAND_DISPLAY is not set, the Qt platform “%1” does not start.</translation>
    </message>
    <message>
        <source>Die Qt-Plattform „%1“ startet nicht.</source>
        <translation>The Qt platform “%1” does not start.</translation>
    </message>
    <message>
        <source>unbekanntes Argument „%1“ (lumirax --help zeigt die Aufrufform)</source>
        <translation>unknown argument “%1” (lumirax --help shows the usage)</translation>
    </message>
    <message>
        <source>--language nimmt de oder en, nicht „%1“</source>
        <translation>--language takes de or en, not “%1”</translation>
    </message>
    <message>
        <source>die Standardausgabe ist geschlossen</source>
        <translation>standard output is closed</translation>
    </message>
    <message>
        <source>Die Hilfe konnte nicht ausgegeben werden: %1.</source>
        <translation>The help could not be written: %1.</translation>
    </message>
    <message>
        <source>Die Version konnte nicht ausgegeben werden: %1.</source>
        <translation>The version could not be written: %1.</translation>
    </message>
</context>
<context>
    <name>Kurvenbild</name>
    <message>
        <source>Einfallswinkel in °</source>
        <translation>Angle of incidence in °</translation>
    </message>
    <message>
        <source>Rel. Brechzahl %1</source>
        <translation>Relative index %1</translation>
    </message>
    <message>
        <source>vergrößert</source>
        <translation>enlarged</translation>
    </message>
    <message>
        <source>Amplitude: Feldstärke zur einfallenden</source>
        <translation>Amplitude: field relative to the incident</translation>
    </message>
    <message>
        <source>Anteil der Lichtleistung</source>
        <translation>Share of the light&apos;s power</translation>
    </message>
    <message>
        <source>Brewster-Winkel %1</source>
        <translation>Brewster angle %1</translation>
    </message>
    <message>
        <source>Grenzwinkel %1</source>
        <translation>Critical angle %1</translation>
    </message>
    <message>
        <source>Phase in °</source>
        <translation>Phase in °</translation>
    </message>
    <message>
        <source>Nichts wird reflektiert: keine Phase.</source>
        <translation>Nothing is reflected: no phase.</translation>
    </message>
    <message>
        <source>LUMIRAX: Phasen der Reflexion, Rel. Brechzahl %1</source>
        <translation>LUMIRAX: phases of reflection, relative index %1</translation>
    </message>
    <message>
        <source>LUMIRAX: r und t, Rel. Brechzahl %1</source>
        <translation>LUMIRAX: r and t, relative index %1</translation>
    </message>
    <message>
        <source>LUMIRAX: R und T, Rel. Brechzahl %1</source>
        <translation>LUMIRAX: R and T, relative index %1</translation>
    </message>
</context>
<context>
    <name>Polarisation</name>
    <message>
        <source>Einfall,P_reflektiert,P_gebrochen,Phase_senkrecht,Phase_parallel,Phasendifferenz,Eindringtiefe</source>
        <translation>Incidence,P_reflected,P_transmitted,Phase_perpendicular,Phase_parallel,Phase_difference,Penetration_depth</translation>
    </message>
</context>
<context>
    <name>THauptform</name>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Kurven R(α), T(α)</source>
        <translation>&amp;Curves R(α), T(α)</translation>
    </message>
    <message>
        <source>&amp;Stoffe …</source>
        <translation>&amp;Materials …</translation>
    </message>
    <message>
        <source>&amp;Bild speichern …</source>
        <translation>Save &amp;picture …</translation>
    </message>
    <message>
        <source>Bild k&amp;opieren</source>
        <translation>C&amp;opy picture</translation>
    </message>
    <message>
        <source>&amp;Tabelle speichern …</source>
        <translation>Save &amp;table …</translation>
    </message>
    <message>
        <source>&amp;Polarisation …</source>
        <translation>Pola&amp;risation …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:
%1
Das Bild wird als PNG gespeichert; sein Name endet auf „.png“.</source>
        <translation>The picture could not be saved:
%1
The picture is saved as PNG; its name ends in “.png”.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:
%1
%2</source>
        <translation>The picture could not be saved:
%1
%2</translation>
    </message>
    <message>
        <source>Tabelle speichern</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht gespeichert werden:
%1
%2</source>
        <translation>The table could not be saved:
%1
%2</translation>
    </message>
</context>
<context>
    <name>Tabelle</name>
    <message>
        <source>einfallswinkel,brechungswinkel,brechzahl,R_senkrecht,R_parallel,reflexionsgrad,durchlaessigkeit,summe</source>
        <translation>angle_of_incidence,angle_of_refraction,index,R_perpendicular,R_parallel,reflectance,transmittance,sum</translation>
    </message>
    <message>
        <source>,r_senkrecht,r_parallel,t_senkrecht,t_parallel</source>
        <translation>,r_perpendicular,r_parallel,t_perpendicular,t_parallel</translation>
    </message>
</context>
<context>
    <name>Ursache</name>
    <message>
        <source>kein Platz mehr auf dem Gerät</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>die Datei wäre zu groß</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>nicht genug Speicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>niemand liest mehr am anderen Ende</source>
        <translation>nobody reads at the other end any more</translation>
    </message>
    <message>
        <source>niemand liest am anderen Ende der Pipe, oder das Gerät fehlt</source>
        <translation>nobody reads at the other end of the pipe, or the device is missing</translation>
    </message>
    <message>
        <source>das Gerät ist gerade nicht bereit</source>
        <translation>the device is not ready just now</translation>
    </message>
    <message>
        <source>der Kanal ist geschlossen</source>
        <translation>the channel is closed</translation>
    </message>
    <message>
        <source>das Dateisystem ist nur lesbar</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>nicht erlaubt</source>
        <translation>not permitted</translation>
    </message>
    <message>
        <source>der Ordner oder die Datei existiert nicht</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>zu viele Ebenen symbolischer Verknüpfungen (eine Schleife)</source>
        <translation>too many levels of symbolic links (a loop)</translation>
    </message>
    <message>
        <source>der Dateiname ist zu lang</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>die Datei existiert bereits</source>
        <translation>the file exists already</translation>
    </message>
    <message>
        <source>die Datei oder das Gerät ist belegt</source>
        <translation>the file or the device is busy</translation>
    </message>
    <message>
        <source>die Datei wird gerade ausgeführt</source>
        <translation>the file is being run just now</translation>
    </message>
    <message>
        <source>nicht über die Grenze eines Dateisystems hinweg</source>
        <translation>not across the border of a file system</translation>
    </message>
    <message>
        <source>kein solches Gerät</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>zu viele offene Dateien im System</source>
        <translation>too many open files in the system</translation>
    </message>
    <message>
        <source>ungültiges Argument</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>unterbrochen</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>vom Dateisystem nicht unterstützt</source>
        <translation>not supported by the file system</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1</source>
        <translation>system error number %1</translation>
    </message>
</context>
</TS>
