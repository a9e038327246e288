/*
 * Runs an SMTP server for tests as a child Python process and hands the messages it took back as
 * C++ values. The two sides share a directory: the constructor writes the script, forks and waits
 * for a file with the port, and the server then leaves one numbered JSON file per message, which
 * listy() reads with the help of pole(). TekstPdf() stands apart and gets the text of a PDF
 * through pdftotext.
 */
#include "support/serwer_poczty.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "host/registers/opcje.h"

namespace {

// Port 0 lets the system pick a free port, which the script reports in the file "port". That file
// and each message are written under a .tmp name and renamed when complete, so a reader that sees
// the final name finds the whole content. A message's number is the count of .json files plus one,
// which gives the unbroken run from 1 that listy() walks.
const char* Serwer = R"(
import asyncio, email, email.policy, json, os, sys
from aiosmtpd.smtp import SMTP
katalog = sys.argv[1]
class H:
    async def handle_MAIL(self, server, session, envelope, address, options):
        if 'odmowa' in address:
            return '553 5.7.1 Nadawca odrzucony'
        envelope.mail_from = address
        return '250 OK'
    async def handle_RCPT(self, server, session, envelope, address, options):
        if 'odmowa' in address:
            return '550 5.1.1 Odbiorca odrzucony'
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        n = len([f for f in os.listdir(katalog) if f.endswith('.json')]) + 1
        m = email.message_from_bytes(envelope.content, policy=email.policy.default)
        tresc = ''; nazwa = ''; zal = ''
        for czesc in m.walk():
            if czesc.get_content_maintype() == 'multipart':
                continue
            if czesc.get_filename():
                if not zal:
                    nazwa = czesc.get_filename(); zal = os.path.join(katalog, 'zalacznik-%d.pdf' % n)
                    open(zal, 'wb').write(czesc.get_payload(decode=True))
            elif czesc.get_content_type() == 'text/plain':
                tresc = czesc.get_content()
        wpis = {'od': envelope.mail_from, 'do': envelope.rcpt_tos, 'temat': str(m['Subject']),
                'tresc': tresc, 'nazwa': nazwa, 'zalacznik': zal}
        open(os.path.join(katalog, 'list-%d.tmp' % n), 'w').write(json.dumps(wpis))
        os.rename(os.path.join(katalog, 'list-%d.tmp' % n), os.path.join(katalog, 'list-%d.json' % n))
        return '250 Przyjeto'
def auth(mechanizm, uzytkownik, haslo):
    return haslo == b'tajne-haslo'
async def main():
    loop = asyncio.get_running_loop()
    s = await loop.create_server(lambda: SMTP(H(), auth_callback=auth, auth_require_tls=False,
                                              hostname='poczta.test'), '0.0.0.0', 0)
    open(os.path.join(katalog, 'port.tmp'), 'w').write(str(s.sockets[0].getsockname()[1]))
    os.rename(os.path.join(katalog, 'port.tmp'), os.path.join(katalog, 'port'))
    await s.serve_forever()
asyncio.run(main())
)";

// The value of a key of the flat JSON object that the server writes, strings and lists of them.
std::string pole(const std::string& json, const std::string& klucz)
{
    // json.dumps puts a colon and a space after a key, so the two quotes and these make the 4
    // added below: in {"od": "x"} the key is found at 1 and the value starts at 1 + 2 + 4 = 7. A
    // quote inside a value is escaped, so text in a message cannot pass for a key.
    const auto p = json.find("\"" + klucz + "\": ");
    if (p == std::string::npos)
        return "";
    std::size_t i = p + klucz.size() + 4;
    std::string wynik;
    // A list comes back raw, with the quotes around its items, for listy() to split.
    if (json[i] == '[') {
        const auto k = json.find(']', i);
        return json.substr(i + 1, k - i - 1);
    }
    ++i;
    for (; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] != '\\') {
            wynik += json[i];
            continue;
        }
        const char c = json[++i];
        if (c == 'n')
            wynik += '\n';
        else if (c == 'r')
            wynik += '\r';
        else if (c == 't')
            wynik += '\t';
        else if (c == 'u') {
            const unsigned kod = static_cast<unsigned>(std::stoul(json.substr(i + 1, 4), nullptr, 16));
            i += 4;
            if (kod < 0x80) {
                wynik += static_cast<char>(kod);
            } else if (kod < 0x800) {
                // Two bytes of UTF-8: 0x105 (ą) becomes 0xC4 0x85.
                wynik += static_cast<char>(0xC0 | (kod >> 6));
                wynik += static_cast<char>(0x80 | (kod & 0x3F));
            } else {
                // Three bytes: 0x20AC (€) becomes 0xE2 0x82 0xAC.
                wynik += static_cast<char>(0xE0 | (kod >> 12));
                wynik += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
                wynik += static_cast<char>(0x80 | (kod & 0x3F));
            }
        } else
            wynik += c;
    }
    return wynik;
}

}   // namespace

SerwerPoczty::SerwerPoczty(const std::filesystem::path& katalog) : katalog_(katalog / "poczta")
{
    std::filesystem::create_directories(katalog_);
    const auto skrypt = katalog / "serwer_poczty.py";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the child starts to read it.
    std::ofstream(skrypt) << Serwer;
    pid_ = ::fork();
    if (pid_ == 0) {
        // Debian's own interpreter, which has the package installed.
        ::execl("/usr/bin/python3", "python3", skrypt.c_str(), katalog_.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto plik = katalog_ / "port";
    // Waits at most 200 x 25 ms = 5 s. A child that could not start Python leaves no port file,
    // and the wait runs to its end.
    for (int i = 0; i < 200 && !std::filesystem::exists(plik); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream(plik) >> port_;
    if (port_.empty()) {
        // The destructor does not run for an object whose constructor throws, so the child is
        // ended here.
        zatrzymaj();
        throw std::runtime_error("Serwer poczty nie wystartował");
    }
}

SerwerPoczty::~SerwerPoczty()
{
    zatrzymaj();
}

void SerwerPoczty::ustawPoczte(const std::string& uzytkownik)
{
    ZapiszOpcje("poczta.serwer", "smtp://127.0.0.1:" + port_);
    ZapiszOpcje("poczta.nadawca", std::string("biuro@firma.test"));
    ZapiszOpcje("poczta.uzytkownik", uzytkownik);
}

void SerwerPoczty::zatrzymaj()
{
    // Makes a second call harmless, such as the destructor's after a test has stopped the server.
    // It also keeps kill() from getting -1, which would signal every process the user may signal.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::vector<ListOdebrany> SerwerPoczty::listy() const
{
    std::vector<ListOdebrany> wynik;
    // The first missing number ends the list.
    for (int n = 1;; ++n) {
        const auto plik = katalog_ / ("list-" + std::to_string(n) + ".json");
        if (!std::filesystem::exists(plik))
            break;
        std::stringstream s;
        s << std::ifstream(plik).rdbuf();
        const std::string j = s.str();
        ListOdebrany l{pole(j, "od"), {}, pole(j, "temat"), pole(j, "tresc"), pole(j, "nazwa"), pole(j, "zalacznik")};
        std::string odbiorcy = pole(j, "do");
        std::size_t p = 0;
        // Each turn takes one quoted address and steps past its closing quote: "a@x", "b@x" gives
        // a@x, then b@x.
        while ((p = odbiorcy.find('"', p)) != std::string::npos) {
            const auto k = odbiorcy.find('"', p + 1);
            l.odbiorcy.push_back(odbiorcy.substr(p + 1, k - p - 1));
            p = k + 1;
        }
        wynik.push_back(std::move(l));
    }
    return wynik;
}

std::string TekstPdf(const std::filesystem::path& plik)
{
    const std::string polecenie = "pdftotext -layout '" + plik.string() + "' -";
    std::string tekst;
    // The result stays empty when the command cannot be started or prints nothing.
    if (FILE* p = ::popen(polecenie.c_str(), "r")) {
        char bufor[4096];
        std::size_t n;
        while ((n = std::fread(bufor, 1, sizeof bufor, p)) > 0)
            tekst.append(bufor, n);
        ::pclose(p);
    }
    return tekst;
}
