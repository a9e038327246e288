/*
 * Builds a MIME message and sends it by SMTP through libcurl, giving back a Polish error text or
 * nothing. WyslijPoczte first checks addresses, subject and settings, then completes the server
 * URL and builds the whole message in memory. Two callbacks serve the transfer: one hands the
 * message out piece by piece, the other follows the exchange with the server and keeps its first
 * refusal. That record and curl's result code then make the error text. The message, the read
 * position and the record are locals of WyslijPoczte, reached by the callbacks through pointers,
 * so they must outlive the transfer.
 */
#include "host/print/poczta.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <vector>

#include "host/polaczenie_sieciowe.h"
#include "host/registers/opcje.h"
#include "host/tables/magazyn.h"
#include "host/values/tekst.h"

namespace {

// Takes three bytes at a time as four 6-bit indexes; missing bytes count as zero and show as '='.
// The single byte "A" (0x41) gives indexes 16 and 16, so "QQ==".
std::string base64(std::string_view dane, bool wLiniach)
{
    static const char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string wynik;
    std::size_t wLinii = 0;
    for (std::size_t i = 0; i < dane.size(); i += 3) {
        const auto b0 = static_cast<unsigned char>(dane[i]);
        const auto b1 = i + 1 < dane.size() ? static_cast<unsigned char>(dane[i + 1]) : 0U;
        const auto b2 = i + 2 < dane.size() ? static_cast<unsigned char>(dane[i + 2]) : 0U;
        const unsigned n = (b0 << 16) | (b1 << 8) | b2;
        wynik += znaki[(n >> 18) & 63];
        wynik += znaki[(n >> 12) & 63];
        wynik += i + 1 < dane.size() ? znaki[(n >> 6) & 63] : '=';
        wynik += i + 2 < dane.size() ? znaki[n & 63] : '=';
        // Lines of 76 characters, as MIME allows at most.
        wLinii += 4;
        // 57 bytes fill one line of 76 characters. The break is added only when more data follows,
        // so the result never ends with one and the caller adds its own.
        if (wLiniach && wLinii == 76 && i + 3 < dane.size()) {
            wynik += "\r\n";
            wLinii = 0;
        }
    }
    return wynik;
}

// A line break inside a header value would end that header and start another, so values are tested
// with this before they go into the message.
bool maKoniecWiersza(std::string_view t)
{
    return t.find_first_of("\r\n") != std::string_view::npos;
}

// A header's text in UTF-8, encoded so that any character may stand in it.
std::string naglowekTekstowy(std::string_view tekst)
{
    // Only characters 32 to 126 pass unencoded; a control character such as a line break also
    // forces the base64 form, where it cannot split the header.
    bool ascii = true;
    for (char c : tekst)
        ascii = ascii && static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127;
    if (ascii)
        return std::string(tekst);
    return "=?UTF-8?B?" + base64(tekst, false) + "?=";
}

std::vector<std::string> adresy(std::string_view lista)
{
    std::vector<std::string> wynik;
    std::string biezacy;
    for (char c : lista) {
        if (c == ',' || c == ';') {
            wynik.push_back(Przytnij(biezacy));
            biezacy.clear();
        } else {
            biezacy += c;
        }
    }
    wynik.push_back(Przytnij(biezacy));
    wynik.erase(std::remove(wynik.begin(), wynik.end(), std::string()), wynik.end());
    return wynik;
}

// An RFC 5322 date, in English whatever the locale.
std::string dataNaglowka()
{
    static const char* dni[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* miesiace[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t teraz = std::time(nullptr);
    std::tm t{};
    // The fixed "+0000" in the text below is right only because the time is broken down in UTC.
    gmtime_r(&teraz, &t);
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%s, %02d %s %04d %02d:%02d:%02d +0000", dni[t.tm_wday], t.tm_mday,
                  miesiace[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return bufor;
}

// Four random numbers of eight hex digits each make 32 characters, used for the part boundary and
// the Message-ID.
std::string losowe()
{
    std::random_device r;
    std::string t;
    for (int i = 0; i < 4; ++i) {
        char b[16];
        std::snprintf(b, sizeof b, "%08x", r());
        t += b;
    }
    return t;
}

// Drops each '\r' and then writes each '\n' as "\r\n", so "a\r\nb\n" becomes "a\r\nb\r\n" with no
// doubled '\r'.
std::string tekstCrLf(std::string_view tekst)
{
    std::string wynik;
    for (char i : tekst) {
        if (i == '\r')
            continue;
        if (i == '\n')
            wynik += "\r\n";
        else
            wynik += i;
    }
    return wynik;
}

std::string wiadomosc(const ListElektroniczny& l, const UstawieniaPoczty& u, const std::vector<std::string>& do_)
{
    // Both parts are sent in base64, whose alphabet has no '_', so this boundary cannot occur
    // inside a body.
    const std::string granica = "=_roz_" + losowe();
    std::string od = "<" + u.nadawca + ">";
    // A sender's name with a line break is left out and the bare address stands; the letter still
    // goes.
    if (!l.nazwaNadawcy.empty() && !maKoniecWiersza(l.nazwaNadawcy))
        od = naglowekTekstowy(l.nazwaNadawcy) + " " + od;
    std::string m;
    m += "Date: " + dataNaglowka() + "\r\n";
    m += "From: " + od + "\r\n";
    m += "To: ";
    for (std::size_t i = 0; i < do_.size(); ++i)
        m += (i ? ", <" : "<") + do_[i] + ">";
    m += "\r\n";
    m += "Subject: " + naglowekTekstowy(l.temat) + "\r\n";
    // Takes what follows the '@'; WyslijPoczte has already made sure that the sender's address
    // holds exactly one.
    const std::string domena = u.nadawca.substr(u.nadawca.find('@') + 1);
    m += "Message-ID: <" + losowe() + "@" + domena + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    // The second line break is the empty line that ends the headers; each part below separates its
    // own headers from its body in the same way.
    m += "Content-Type: multipart/mixed; boundary=\"" + granica + "\"\r\n\r\n";
    m += "--" + granica + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += base64(tekstCrLf(l.tresc), true) + "\r\n";
    // Without an attachment the message is still multipart, with the text as its one part.
    if (!l.zalacznik.empty()) {
        const std::string nazwa = naglowekTekstowy(l.nazwaZalacznika);
        m += "--" + granica + "\r\n";
        m += "Content-Type: " + l.typZalacznika + "; name=\"" + nazwa + "\"\r\n";
        m += "Content-Disposition: attachment; filename=\"" + nazwa + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        m += base64(l.zalacznik, true) + "\r\n";
    }
    m += "--" + granica + "--\r\n";
    return m;
}

// Points at the message without owning it; pozycja is how much of it curl has already taken.
struct Czytanie {
    const std::string* tekst;
    std::size_t pozycja = 0;
};

// Curl calls this repeatedly, and each call copies no more than the buffer holds or the message
// has left. At the end it returns 0, which tells curl that the upload is complete.
std::size_t czytaj(char* bufor, std::size_t rozmiar, std::size_t ile, void* dane)
{
    auto& c = *static_cast<Czytanie*>(dane);
    const std::size_t n = std::min(rozmiar * ile, c.tekst->size() - c.pozycja);
    std::copy_n(c.tekst->data() + c.pozycja, n, bufor);
    c.pozycja += n;
    return n;
}

// Whether the server's host is this machine's loopback.
bool naTymKomputerze(const std::string& url)
{
    CURLU* u = curl_url();
    // Stays false when the URL cannot be parsed, so in doubt the caller demands encryption.
    bool wynik = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* host = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
            // Lower case makes "LOCALHOST" match; an IPv6 host comes back in its brackets, hence
            // "[::1]".
            const std::string h = Male(host);
            wynik = h == "localhost" || h == "[::1]" || h.starts_with("127.");
            curl_free(host);
        }
    }
    curl_url_cleanup(u);
    return wynik;
}

// What was said with the server, as far as a message about a refusal needs it: the command the
// server first refused, with the address it named, and the server's own words to it. What AUTH
// carries is never kept.
struct Rozmowa {
    std::string polecenie;   // the last command sent: "MAIL", "RCPT", "DATA", "AUTH", ...
    std::string adres;       // the address of MAIL FROM or RCPT TO
    struct Odmowa {
        std::string polecenie, adres, slowa;
    };
    std::optional<Odmowa> odmowa;   // the first reply of 4xx or 5xx
};

std::string adresPolecenia(std::string_view linia)
{
    const auto od = linia.find('<');
    const auto do_ = linia.find('>', od == std::string_view::npos ? 0 : od);
    if (od == std::string_view::npos || do_ == std::string_view::npos)
        return {};
    return std::string(linia.substr(od + 1, do_ - od - 1));
}

// Libcurl's debug callback: outgoing commands update what was last said, and incoming replies are
// matched with it. It must return 0.
int sledz(CURL* /*curl*/, curl_infotype typ, char* dane, std::size_t ile, void* cel)
{
    auto& r = *static_cast<Rozmowa*>(cel);
    const std::string_view t(dane, ile);
    if (typ == CURLINFO_HEADER_OUT) {
        // Ten characters are just enough to recognise "MAIL FROM:", the longer of the two
        // prefixes.
        const std::string poczatek = Wielkie(t.substr(0, std::min<std::size_t>(t.size(), 10)));
        // Cleared at each command, so that a refusal of DATA is not blamed on the last recipient.
        r.adres.clear();
        if (poczatek.starts_with("MAIL FROM:")) {
            r.polecenie = "MAIL";
            r.adres = adresPolecenia(t);
        } else if (poczatek.starts_with("RCPT TO:")) {
            r.polecenie = "RCPT";
            r.adres = adresPolecenia(t);
        } else {
            r.polecenie = poczatek.substr(0, poczatek.find_first_of(" \r\n"));
        }
    } else if (typ == CURLINFO_HEADER_IN && !r.odmowa) {
        // Each line of the reply; the first refusing one is kept, without control characters and
        // not endless.
        std::string linia;
        // Keeps a line only if it starts with '4' or '5' and nothing is kept yet: "250 OK" is
        // passed over, "550 No such user" is stored with the command and address before it. The
        // test of r.odmowa is repeated here because one block may hold several lines.
        auto wez = [&r](std::string l) {
            l = Przytnij(l);
            if (l.size() < 3 || (l[0] != '4' && l[0] != '5') || r.odmowa)
                return;
            if (l.size() > 200)
                l = l.substr(0, 200) + "…";
            r.odmowa = Rozmowa::Odmowa{r.polecenie, r.adres, l};
        };
        for (char c : t) {
            if (c == '\n') {
                wez(linia);
                linia.clear();
            } else if (static_cast<unsigned char>(c) >= 32) {
                linia += c;
            }
        }
        // Handles a last line without '\n'; after a complete one linia is empty and is ignored as
        // too short.
        wez(linia);
    }
    return 0;
}

const NazwaStrony SerwerPocztyNazwa{"serwer poczty", "serwera poczty", "serwerem poczty"};

// Why the mail did not go: which address the server refused, when it refused one, with its own
// words after it.
std::string opisBledu(CURLcode kod, const Rozmowa& r)
{
    // A refused login is left to the general description below, which still adds the server's
    // words; other refusals are told by the command they answered.
    if (r.odmowa && kod != CURLE_LOGIN_DENIED) {
        const auto& o = *r.odmowa;
        if (o.polecenie == "RCPT" && !o.adres.empty())
            return "serwer poczty odrzucił adres odbiorcy " + o.adres + ": " + o.slowa;
        if (o.polecenie == "MAIL" && !o.adres.empty())
            return "serwer poczty odrzucił adres nadawcy " + o.adres + ": " + o.slowa;
        return "serwer poczty odrzucił wiadomość: " + o.slowa;
    }
    return OpisBleduPolaczenia(kod, SerwerPocztyNazwa) + (r.odmowa ? ": " + r.odmowa->slowa : std::string());
}

}   // namespace

UstawieniaPoczty UstawieniaPoczty::czytaj()
{
    UstawieniaPoczty u;
    // With no company data open the settings stay empty, skonfigurowana() is false and
    // WyslijPoczte refuses to send.
    if (!Magazyn::otwarty())
        return u;
    u.serwer = Przytnij(OdczytajOpcje("poczta.serwer"));
    u.nadawca = Przytnij(OdczytajOpcje("poczta.nadawca"));
    u.uzytkownik = Przytnij(OdczytajOpcje("poczta.uzytkownik"));
    return u;
}

// Checks each address of the list and reports the first bad one; a list with nothing but
// separators counts as no address.
std::optional<std::string> BladAdresuPoczty(std::string_view adres)
{
    const auto lista = adresy(adres);
    if (lista.empty())
        return "Nie podano adresu e-mail.";
    for (const auto& a : lista) {
        // Tested before the other rules so that the message quotes only the part before the break.
        if (maKoniecWiersza(a))
            return "Adres e-mail \"" + Przytnij(a.substr(0, a.find_first_of("\r\n")))
                   + "…\" zawiera znak końca wiersza.";
        // Angle brackets are refused because the address is later put between them. Bytes above
        // 127 pass, so letters in UTF-8 are accepted.
        const bool poprawnyZnak = std::all_of(a.begin(), a.end(), [](char c) {
            const auto z = static_cast<unsigned char>(c);
            return z > 32 && z != 127 && c != '<' && c != '>' && c != '"' && c != '(' && c != ')';
        });
        // Exactly one '@' with something on both sides: "@b.pl", "a@" and "a@b@c" are all refused.
        const auto malpa = a.find('@');
        if (!poprawnyZnak || malpa == std::string::npos || malpa == 0 || malpa + 1 == a.size()
            || a.find('@', malpa + 1) != std::string::npos)
            return "Adres e-mail \"" + a + "\" jest niepoprawny.";
    }
    return std::nullopt;
}

std::optional<std::string> WyslijPoczte(const ListElektroniczny& list, const UstawieniaPoczty& u)
{
    const std::string nieWyslano = " Wiadomości nie wysłano.";
    if (!u.skonfigurowana())
        return "Wysyłanie poczty nie jest skonfigurowane: podaj serwer poczty i adres nadawcy w danych firmy i "
               "ustawieniach."
               + nieWyslano;
    if (auto b = BladAdresuPoczty(list.adresat))
        return *b + nieWyslano;
    // The check accepts lists, so the count is tested too: two valid addresses are fine as
    // recipients but not as the sender.
    if (auto b = BladAdresuPoczty(u.nadawca); b || adresy(u.nadawca).size() != 1)
        return "Adres nadawcy w ustawieniach poczty jest niepoprawny." + nieWyslano;
    if (maKoniecWiersza(list.temat) || maKoniecWiersza(u.serwer) || maKoniecWiersza(u.uzytkownik))
        return "Temat wiadomości lub ustawienia poczty zawierają znak końca wiersza." + nieWyslano;

    std::string url = u.serwer;
    if (url.find("://") == std::string::npos)
        url = "smtp://" + url;
    if (!url.starts_with("smtp://") && !url.starts_with("smtps://"))
        return "Adres serwera poczty musi zaczynać się od smtp:// albo smtps://." + nieWyslano;
    const bool lokalny = naTymKomputerze(url);

    const auto do_ = adresy(list.adresat);
    const std::string tresc = wiadomosc(list, u, do_);
    CURL* curl = curl_easy_init();
    if (!curl)
        return "Nie można przygotować połączenia z serwerem poczty." + nieWyslano;
    curl_slist* odbiorcy = nullptr;
    // Curl copies each string into the list, so the temporary may go at once.
    for (const auto& a : do_)
        odbiorcy = curl_slist_append(odbiorcy, ("<" + a + ">").c_str());
    const std::string nadawca = "<" + u.nadawca + ">";
    Czytanie czytanie{&tresc};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, nadawca.c_str());
    // Curl keeps the pointer to this list and does not copy it, so it may be freed only after the
    // transfer, as is done below.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, odbiorcy);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, czytaj);
    curl_easy_setopt(curl, CURLOPT_READDATA, &czytanie);
    // Upload mode makes curl send a mail with the text from the read callback.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Away from this machine the mail goes encrypted or not at all.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     lokalny ? static_cast<long>(CURLUSESSL_NONE) : static_cast<long>(CURLUSESSL_ALL));
    if (!u.uzytkownik.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, u.uzytkownik.c_str());
        // Read only when a user is set; an unset variable gives an empty password, and the server
        // decides.
        const char* haslo = std::getenv(ZmiennaHaslaPoczty);
        curl_easy_setopt(curl, CURLOPT_PASSWORD, haslo ? haslo : "");
    }
    Rozmowa rozmowa;
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, sledz);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &rozmowa);
    // Curl calls the debug callback only in verbose mode; with the callback set, the trace goes to
    // sledz and not to the error stream.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    const WynikPolaczenia wynik = WykonajPolaczenie(curl, "Trwa wysyłanie wiadomości na adres " + list.adresat);
    curl_slist_free_all(odbiorcy);
    curl_easy_cleanup(curl);
    // Tested before the result code, so that an interrupted transfer is not described as a
    // connection error.
    if (wynik.przerwane)
        return std::string("Wysyłanie wiadomości przerwano.");
    if (wynik.kod != CURLE_OK) {
        std::string opis = opisBledu(static_cast<CURLcode>(wynik.kod), rozmowa);
        // The server's words may or may not end with a full stop; this leaves exactly one added
        // where it is missing.
        if (!opis.empty() && opis.back() != '.')
            opis += '.';
        return "Wiadomości nie wysłano: " + opis;
    }
    return std::nullopt;
}
