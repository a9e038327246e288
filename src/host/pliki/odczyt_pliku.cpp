#include "host/pliki/odczyt_pliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/pliki/blad_pliku.h"

namespace {

[[noreturn]] void blad(const std::string& sciezka, int numerBledu)
{
    throw BladPliku(OpisBleduPliku("odczytać", sciezka, numerBledu));
}

// Closes the file on every way out.
struct Deskryptor {
    int fd;
    ~Deskryptor() { ::close(fd); }
};

}   // namespace

std::string CzytajPlik(const std::string& sciezka)
{
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        blad(sciezka, errno);
    const Deskryptor d{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        blad(sciezka, errno);
    if (S_ISDIR(st.st_mode))
        blad(sciezka, EISDIR);
    if (static_cast<std::size_t>(st.st_size) > MaksRozmiarCzytanegoPliku)
        blad(sciezka, EFBIG);

    // The size is a hint only: a file that grows or shrinks meanwhile is read to its end.
    std::string w;
    w.reserve(static_cast<std::size_t>(st.st_size));
    char bufor[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            blad(sciezka, errno);
        }
        if (n == 0)
            break;
        w.append(bufor, static_cast<std::size_t>(n));
        if (w.size() > MaksRozmiarCzytanegoPliku)
            blad(sciezka, EFBIG);
    }
    return w;
}
