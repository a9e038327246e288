#include "host/pliki/zapis_pliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "host/pliki/blad_pliku.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t RozmiarBufora = std::size_t{1} << 20;

// The file that a link points at is the one replaced, so the link stays a link.
std::string cel(const std::string& sciezka)
{
    std::error_code e;
    if (fs::is_symlink(sciezka, e)) {
        const fs::path p = fs::weakly_canonical(sciezka, e);
        if (!e)
            return p.string();
    }
    return sciezka;
}

std::string katalog(const std::string& sciezka)
{
    const fs::path rodzic = fs::path(sciezka).parent_path();
    return rodzic.empty() ? "." : rodzic.string();
}

bool zapiszWszystko(int fd, std::string_view bajty)
{
    while (!bajty.empty()) {
        const ssize_t n = ::write(fd, bajty.data(), bajty.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bajty.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}   // namespace

ZapisPliku::ZapisPliku(const std::string& sciezka) : sciezka_(cel(sciezka))
{
    // A replaced file keeps its permissions; a new one gets 0666 under the user's umask, as any
    // new file of theirs.
    struct stat st {};
    const bool istnieje = ::stat(sciezka_.c_str(), &st) == 0;
    if (istnieje && S_ISDIR(st.st_mode))
        throw BladPliku(OpisBleduPliku("zapisać", sciezka_, EISDIR));

    // A name of its own in the target's directory, so that the rename stays on one file system.
    static std::atomic<unsigned> licznik{0};
    for (int proba = 0; deskryptor_ < 0; ++proba) {
        tymczasowy_ = sciezka_ + ".~" + std::to_string(::getpid()) + "." + std::to_string(licznik++);
        deskryptor_ = ::open(tymczasowy_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (deskryptor_ < 0 && (errno != EEXIST || proba > 100)) {
            const int numer = errno;
            tymczasowy_.clear();
            throw BladPliku(OpisBleduPliku("zapisać", sciezka_, numer));
        }
    }
    if (istnieje)
        (void)::fchmod(deskryptor_, st.st_mode & 07777);
}

ZapisPliku::~ZapisPliku()
{
    if (deskryptor_ >= 0)
        ::close(deskryptor_);
    if (!tymczasowy_.empty())
        ::unlink(tymczasowy_.c_str());
}

void ZapisPliku::dopisz(std::string_view bajty)
{
    if (tymczasowy_.empty())
        throw BladPliku("Plik " + sciezka_ + " został już zapisany");
    bufor_.append(bajty);
    if (bufor_.size() >= RozmiarBufora)
        zapiszBufor();
}

void ZapisPliku::zapiszBufor()
{
    if (!zapiszWszystko(deskryptor_, bufor_))
        blad(errno);
    bufor_.clear();
}

void ZapisPliku::zatwierdz()
{
    if (tymczasowy_.empty())
        throw BladPliku("Plik " + sciezka_ + " został już zapisany");
    zapiszBufor();
    // The data is on the disk before the name points at it, so a crash leaves the old file or
    // the whole new one.
    if (::fsync(deskryptor_) != 0)
        blad(errno);
    const int fd = deskryptor_;
    deskryptor_ = -1;
    if (::close(fd) != 0)
        blad(errno);
    if (::rename(tymczasowy_.c_str(), sciezka_.c_str()) != 0)
        blad(errno);
    tymczasowy_.clear();
    // The rename itself is made durable by syncing the directory; a file system that cannot
    // sync a directory has done all it can.
    const int d = ::open(katalog(sciezka_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        (void)::fsync(d);
        ::close(d);
    }
}

void ZapisPliku::blad(int numerBledu)
{
    throw BladPliku(OpisBleduPliku("zapisać", sciezka_, numerBledu));
}

void ZapiszPlik(const std::string& sciezka, std::string_view bajty)
{
    ZapisPliku zapis(sciezka);
    zapis.dopisz(bajty);
    zapis.zatwierdz();
}
