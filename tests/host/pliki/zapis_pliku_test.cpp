// A file written whole or not at all: the target replaced by a rename, and every failure a
// Polish message that leaves the old file as it was.

#include "host/pliki/zapis_pliku.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/pliki/blad_pliku.h"
#include "host/pliki/odczyt_pliku.h"
#include "support/magazyny.h"

namespace fs = std::filesystem;

namespace {

std::size_t liczbaPlikow(const fs::path& katalog)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(katalog), fs::directory_iterator()));
}

// Without the rights of the superuser, whom directory permissions do not stop.
class BezUprawnienAdministratora {
public:
    BezUprawnienAdministratora()
    {
        if (::geteuid() == 0)
            przelaczono_ = ::seteuid(65534) == 0;
    }
    ~BezUprawnienAdministratora()
    {
        if (przelaczono_)
            (void)::seteuid(0);
    }

private:
    bool przelaczono_ = false;
};

std::string bladZapisu(const std::string& sciezka, const std::string& tresc)
{
    try {
        ZapiszPlik(sciezka, tresc);
    } catch (const BladPliku& e) {
        return e.what();
    }
    return "";
}

TEST(ZapisPliku, ZastepujeCelCalymNowymPlikiem)
{
    const auto katalog = NowyKatalog();
    const std::string plik = (katalog / "przelewy.txt").string();
    ZapiszPlik(plik, "stary\r\n");
    ::chmod(plik.c_str(), 0640);

    // A reader that has the old file open still reads it whole: the new one took its name and
    // did not overwrite it in place.
    std::ifstream czytelnik(plik, std::ios::binary);
    const std::string nowy = std::string("nowy\0\xFF\r\n", 8) + std::string(3 << 20, 'x');
    ZapiszPlik(plik, nowy);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(czytelnik), {}), "stary\r\n");
    EXPECT_EQ(CzytajPlik(plik), nowy);
    struct stat st {};
    ASSERT_EQ(::stat(plik.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640U);   // a replaced file keeps its permissions
    EXPECT_EQ(liczbaPlikow(katalog), 1U);   // and nothing is left beside it

    ZapiszPlik(plik, "");
    EXPECT_EQ(CzytajPlik(plik), "");

    // Through a link, the file it points at is replaced and the link stays.
    const auto link = katalog / "link.txt";
    fs::create_symlink(plik, link);
    ZapiszPlik(link.string(), "przez link");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(CzytajPlik(plik), "przez link");
}

TEST(ZapisPliku, NieudanyZapisZostawiaStaryPlik)
{
    const auto katalog = NowyKatalog();
    const std::string plik = (katalog / "przelewy.txt").string();
    ZapiszPlik(plik, "stary");

    // A directory in which no file can be made.
    ::chmod(katalog.c_str(), 0555);
    {
        BezUprawnienAdministratora bez;
        EXPECT_EQ(bladZapisu(plik, "nowy"), "Nie można zapisać pliku " + plik + ": brak uprawnień");
    }
    ::chmod(katalog.c_str(), 0755);
    EXPECT_EQ(CzytajPlik(plik), "stary");
    EXPECT_EQ(liczbaPlikow(katalog), 1U);

    // A missing directory, and a directory where the file should be.
    EXPECT_EQ(bladZapisu((katalog / "brak" / "x.txt").string(), "nowy"),
              "Nie można zapisać pliku " + (katalog / "brak" / "x.txt").string() + ": plik lub katalog nie istnieje");
    fs::create_directory(katalog / "katalog");
    EXPECT_EQ(bladZapisu((katalog / "katalog").string(), "nowy"),
              "Nie można zapisać pliku " + (katalog / "katalog").string() + ": to jest katalog");

    // Left without being committed, by an error of the caller's, the file is not replaced.
    {
        ZapisPliku zapis(plik);
        zapis.dopisz("pół");
    }
    EXPECT_EQ(CzytajPlik(plik), "stary");
    EXPECT_EQ(liczbaPlikow(katalog), 2U);
}

TEST(OdczytPliku, CalyPlikAlboBlad)
{
    const auto katalog = NowyKatalog();
    const std::string plik = (katalog / "wyciag.csv").string();
    const std::string bajty("a;b\r\n\0\xFF", 7);
    ZapiszPlik(plik, bajty);
    EXPECT_EQ(CzytajPlik(plik), bajty);

    const auto blad = [](const std::string& sciezka) {
        try {
            CzytajPlik(sciezka);
        } catch (const BladPliku& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(blad((katalog / "brak.csv").string()),
              "Nie można odczytać pliku " + (katalog / "brak.csv").string() + ": plik lub katalog nie istnieje");
    EXPECT_EQ(blad(katalog.string()), "Nie można odczytać pliku " + katalog.string() + ": to jest katalog");
    ::chmod(plik.c_str(), 0);
    {
        BezUprawnienAdministratora bez;
        EXPECT_EQ(blad(plik), "Nie można odczytać pliku " + plik + ": brak uprawnień");
    }
}

}   // namespace
