#include "programmlauf.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

std::string lesen(const std::string& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

} // namespace

Programmlauf export_starten(const std::vector<std::string>& argumente, Standardausgabe ziel)
{
    char aus_muster[] = "/tmp/lumirax-aus-XXXXXX";
    char err_muster[] = "/tmp/lumirax-err-XXXXXX";
    const int aus = mkstemp(aus_muster);
    const int err = mkstemp(err_muster);

    std::vector<std::string> alle{LUMIRAX_EXPORT_PROGRAMM};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (auto& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);

    // No shell: the arguments reach the program exactly as given.
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    if (ziel.fd == Standardausgabe::geschlossen)
        posix_spawn_file_actions_addclose(&aktionen, 1);
    else
        posix_spawn_file_actions_adddup2(&aktionen, ziel.fd >= 0 ? ziel.fd : aus, 1);
    posix_spawn_file_actions_adddup2(&aktionen, err, 2);
    Programmlauf lauf;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&aktionen);
    close(aus);
    close(err);
    lauf.ausgabe = lesen(aus_muster);
    lauf.fehler = lesen(err_muster);
    std::remove(aus_muster);
    std::remove(err_muster);
    return lauf;
}
