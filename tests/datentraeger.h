// A small file system of a test's own: a tmpfs mounted in a scratch folder,
// so that a full disk can be had without touching any real one.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class TKleinerDatentraeger {
public:
    // Mounts `groesse` bytes of tmpfs at `ordner` (an empty folder). Empty
    // when it is mounted, else why not: mounting needs root, and a container
    // may forbid it even to root.
    std::string einhaengen(const QString& ordner, long groesse)
    {
        if (::geteuid() != 0) return "mounting a tmpfs needs root";
        pfad_ = QFile::encodeName(ordner);
        const std::string optionen = "size=" + std::to_string(groesse) + ",mode=0700";
        if (::mount("tmpfs", pfad_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) != 0)
            return std::string("mount of a tmpfs refused: ") + std::strerror(errno);
        eingehaengt_ = true;
        return {};
    }

    // Fills what is free, so the next write of any size fails with ENOSPC.
    bool fuellen() const
    {
        const QByteArray datei = pfad_ + "/fuellung";
        const int fd = ::open(datei.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // The last partial page.
        while (::write(fd, "x", 1) > 0) {
        }
        const bool voll = errno == ENOSPC;
        ::close(fd);
        return voll;
    }

    ~TKleinerDatentraeger()
    {
        if (eingehaengt_) ::umount2(pfad_.constData(), MNT_DETACH);
    }

private:
    QByteArray pfad_;
    bool eingehaengt_ = false;
};

// A character device of the test's own in a scratch folder, with the
// numbers of the kernel's full device (1,7) or another. Empty when it could
// be made and opened, else why not: mknod needs root, and a container or a
// nodev mount may forbid device nodes even to root.
inline std::string geraet_anlegen(const std::string& pfad, unsigned haupt, unsigned neben)
{
    if (::geteuid() != 0) return "mknod of a character device needs root";
    if (::mknod(pfad.c_str(), S_IFCHR | 0600, makedev(haupt, neben)) != 0)
        return std::string("mknod refused: ") + std::strerror(errno);
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::string("a device node here cannot be opened: ") + std::strerror(errno);
    ::close(fd);
    return {};
}
