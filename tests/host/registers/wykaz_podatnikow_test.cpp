// The taxpayer list asked for real, over HTTP, of a server on this machine that answers as
// the office's does.

#include "host/registers/wykaz_podatnikow.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "host/registers/opcje.h"
#include "host/tables/magazyn.h"
#include "support/magazyny.h"

namespace {

const char* Serwer = R"(
import http.server, json, sys
class H(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def do_GET(self):
        nip = self.path.split('/nip/')[1].split('?')[0]
        date_ok = 'date=2026-12-29' in self.path
        odp = {
            '1111111111': (200, {'result': {'subject': {'name': 'X', 'accountNumbers': ['61109010140000071219812874', '27114020040000300201355387']}, 'requestId': 'a'}}),
            '2222222222': (200, {'result': {'subject': None, 'requestId': 'b'}}),
            '3333333333': (400, {'code': 'WL-113', 'message': 'Pole NIP ma nieprawidłową długość.'}),
            '4444444444': (400, {'exception': {'code': 'WL-115', 'message': 'Nieprawidłowy NIP.'}}),
        }.get(nip)
        if not date_ok: odp = (400, {'code': 'DATE', 'message': 'brak daty'})
        if odp is None:
            body = b'<html>to nie jest JSON'; status = 500
        else:
            status, obj = odp; body = json.dumps(obj).encode()
        self.send_response(status); self.send_header('Content-Type', 'application/json'); self.end_headers()
        self.wfile.write(body)
s = http.server.HTTPServer(('127.0.0.1', 0), H)
open(sys.argv[1], 'w').write(str(s.server_address[1]))
s.serve_forever()
)";

class Wykaz : public testing::Test {
protected:
    void SetUp() override
    {
        katalog_ = NowyKatalog();
        Magazyn::otworz((katalog_ / "dane").string(), std::nullopt, 2026);
        std::ofstream(katalog_ / "serwer.py") << Serwer;
        const std::string port = (katalog_ / "port").string();
        serwer_ = ::fork();
        if (serwer_ == 0) {
            ::execlp("python3", "python3", (katalog_ / "serwer.py").c_str(), port.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 100 && !std::filesystem::exists(port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream(port) >> port_;
        ASSERT_FALSE(port_.empty());
        ZapiszOpcje("wykaz.adres", "http://127.0.0.1:" + port_ + "/");
    }
    void TearDown() override
    {
        ::kill(serwer_, SIGKILL);
        ::waitpid(serwer_, nullptr, 0);
        Magazyn::zamknij();
        std::filesystem::remove_all(katalog_);
    }
    std::filesystem::path katalog_;
    pid_t serwer_ = -1;
    std::string port_;
};

TEST_F(Wykaz, OdpowiedziUrzeduINIPTylkoZCyfr)
{
    const Data dzien = Data::zDnia(2026, 12, 29);
    auto w = SzukajWWykaziePodatnikow("PL 111-111-11-11", dzien);
    ASSERT_EQ(w.stan, WynikWykazu::Stan::Znaleziony) << w.komunikat;
    EXPECT_EQ(w.rachunki, (std::vector<std::string>{"61109010140000071219812874", "27114020040000300201355387"}));
    EXPECT_EQ(SzukajWWykaziePodatnikow("2222222222", dzien).stan, WynikWykazu::Stan::NieZnaleziony);

    struct Przypadek {
        const char* nip;
        const char* komunikat;
    };
    for (const auto& p : {Przypadek{"3333333333", "WL-113: Pole NIP ma nieprawidłową długość."},
                          Przypadek{"4444444444", "WL-115: Nieprawidłowy NIP."},
                          Przypadek{"5555555555", "nieznanej postaci"}, Przypadek{"123", "nie ma dziesięciu cyfr"}}) {
        const auto b = SzukajWWykaziePodatnikow(p.nip, dzien);
        EXPECT_EQ(b.stan, WynikWykazu::Stan::Blad) << p.nip;
        EXPECT_NE(b.komunikat.find(p.komunikat), std::string::npos) << b.komunikat;
    }

    // Plain HTTP is taken only from this machine, and a server that is gone is said so.
    ZapiszOpcje("wykaz.adres", "http://przyklad.invalid");
    EXPECT_NE(SzukajWWykaziePodatnikow("1111111111", dzien).komunikat.find("https://"), std::string::npos);
    ::kill(serwer_, SIGKILL);
    ::waitpid(serwer_, nullptr, 0);
    ZapiszOpcje("wykaz.adres", "http://127.0.0.1:" + port_);
    const auto brak = SzukajWWykaziePodatnikow("1111111111", dzien);
    EXPECT_EQ(brak.stan, WynikWykazu::Stan::Blad);
    EXPECT_NE(brak.komunikat.find("Nie można połączyć się"), std::string::npos) << brak.komunikat;
}

}   // namespace
