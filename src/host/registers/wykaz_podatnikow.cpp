/*
 * Asks the VAT taxpayer register over HTTP for one tax number on one day and turns the answer into
 * a found, not found or error result. The number and the service address are checked before any
 * connection is made; then one function carries the request and another reads the JSON. Failures
 * come back as a result with a Polish message for the caller to show, so nothing here opens a
 * message box of its own.
 */
#include "host/registers/wykaz_podatnikow.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>
#include <optional>

#include "host/polaczenie_sieciowe.h"
#include "host/registers/opcje.h"
#include "host/tables/magazyn.h"
#include "host/values/tekst.h"

namespace {

// libcurl may call this many times for one answer, so each piece is appended. Returning fewer
// bytes than were offered makes libcurl stop the transfer with a write error, which is what 0 does
// here.
std::size_t dopisz(char* dane, std::size_t rozmiar, std::size_t ile, void* cel)
{
    auto& tekst = *static_cast<std::string*>(cel);
    // An answer of more than a megabyte is no answer of this service.
    if (tekst.size() + rozmiar * ile > (1U << 20))
        return 0;
    tekst.append(dane, rozmiar * ile);
    return rozmiar * ile;
}

// Whether the address may be asked: over HTTPS anywhere, over plain HTTP only when the host
// that libcurl's own parser finds in it is this machine's loopback. Reading the host out of the
// text by hand is what a user name before "@" fools.
bool adresDozwolony(const std::string& adres)
{
    CURLU* u = curl_url();
    if (!u)
        return false;
    bool wynik = false;
    // Both start as null so that the frees below hold when parsing stops early; curl_free accepts
    // null.
    char* schemat = nullptr;
    char* host = nullptr;
    if (curl_url_set(u, CURLUPART_URL, adres.c_str(), 0) == CURLUE_OK
        && curl_url_get(u, CURLUPART_SCHEME, &schemat, 0) == CURLUE_OK
        && curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string s = Male(schemat);
        std::string h = Male(host);
        // An IPv6 host comes back in brackets, which inet_pton does not take: "[::1]" becomes
        // "::1".
        if (h.size() > 2 && h.front() == '[' && h.back() == ']')
            h = h.substr(1, h.size() - 2);
        in_addr v4{};
        in6_addr v6{};
        // The whole 127 block counts as loopback, not one address of it. The IPv4 address is in
        // network order, so it is turned to host order before its top byte is compared.
        const bool petla = h == "localhost"
                           || (inet_pton(AF_INET, h.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127)
                           || (inet_pton(AF_INET6, h.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6));
        wynik = s == "https" || (s == "http" && petla);
    }
    curl_free(schemat);
    curl_free(host);
    curl_url_cleanup(u);
    return wynik;
}

WynikWykazu blad(std::string komunikat)
{
    WynikWykazu w;
    w.stan = WynikWykazu::Stan::Blad;
    w.komunikat = std::move(komunikat);
    return w;
}

}   // namespace

namespace {

// Asks the register at `url`: its answer and HTTP status, or the message when none came.
std::optional<std::string> zapytaj(const std::string& url, std::string& odpowiedz, long& status)
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return "Nie można przygotować połączenia z wykazem podatników VAT.";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, dopisz);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &odpowiedz);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl require that the certificate names the host asked; the peer check
    // alone proves only who issued it.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Connecting may take 5 seconds, and the whole exchange, connecting included, 15.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 15L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    // A redirect would lead to an address that adresDozwolony has not checked. It is not followed,
    // and its status reaches the reader as one other than 200.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Under a wait window that Esc stops; what went wrong is said in Polish.
    const WynikPolaczenia wynik = WykonajPolaczenie(curl, "Trwa pobieranie danych z wykazu podatników VAT");
    // The status belongs to the handle, so it is read before the cleanup.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Tested before the code, so that the user's own stop is not reported as a connection failure.
    if (wynik.przerwane)
        return std::string("Pobieranie danych z wykazu podatników VAT przerwano.");
    if (wynik.kod != CURLE_OK)
        return "Nie można połączyć się z wykazem podatników VAT: "
               + OpisBleduPolaczenia(wynik.kod,
                                     {"wykaz podatników VAT", "wykazu podatników VAT", "wykazem podatników VAT"})
               + ".";
    return std::nullopt;
}

// What the register answered.
WynikWykazu odczytajOdpowiedz(const std::string& odpowiedz, long status)
{
    QJsonParseError bladJson;
    const QJsonDocument dokument = QJsonDocument::fromJson(QByteArray::fromStdString(odpowiedz), &bladJson);
    // This comes before the status test, so an error page that is not a JSON object is reported as
    // an unknown form, with its status.
    if (bladJson.error != QJsonParseError::NoError || !dokument.isObject())
        return blad("Wykaz podatników VAT odpowiedział w nieznanej postaci (status " + std::to_string(status) + ").");
    const QJsonObject korzen = dokument.object();
    if (status != 200) {
        // The error stands flat, or inside "exception".
        QJsonObject b = korzen.contains("exception") ? korzen.value("exception").toObject() : korzen;
        // The code may come as a number or a text. The variant turns both into text, where the
        // JSON value's own toString would give nothing for a number.
        const std::string kod = b.value("code").toVariant().toString().toStdString();
        const std::string tresc = b.value("message").toString().toStdString();
        if (kod.empty() && tresc.empty())
            return blad("Wykaz podatników VAT odpowiedział błędem (status " + std::to_string(status) + ").");
        return blad("Wykaz podatników VAT odpowiedział błędem " + kod + ": " + tresc);
    }
    const QJsonValue wynikJson = korzen.value("result");
    if (!wynikJson.isObject())
        return blad("Wykaz podatników VAT odpowiedział w nieznanej postaci (brak wyniku).");
    const QJsonValue podmiot = wynikJson.toObject().value("subject");
    WynikWykazu w;
    // A result without a subject is a proper answer, that the taxpayer is not listed, and not an
    // error.
    if (podmiot.isNull() || podmiot.isUndefined()) {
        w.stan = WynikWykazu::Stan::NieZnaleziony;
        return w;
    }
    if (!podmiot.isObject())
        return blad("Wykaz podatników VAT odpowiedział w nieznanej postaci (podmiot).");
    // Missing or null accounts mean a taxpayer without any: it is still found, with an empty list.
    // A value of another kind is refused.
    const QJsonValue rachunki = podmiot.toObject().value("accountNumbers");
    if (!rachunki.isArray() && !rachunki.isNull() && !rachunki.isUndefined())
        return blad("Wykaz podatników VAT odpowiedział w nieznanej postaci (rachunki).");
    for (const auto& r : rachunki.toArray()) {
        const std::string numer = r.toString().toStdString();
        // An account must be exactly 26 digits, with no spaces or country letters. One that is not
        // rejects the whole answer, so that a partial list is never passed on as complete.
        bool poprawny = numer.size() == 26;
        for (char c : numer)
            poprawny = poprawny && std::isdigit(static_cast<unsigned char>(c));
        if (!poprawny)
            return blad("Wykaz podatników VAT podał niepoprawny numer rachunku \"" + numer + "\".");
        w.rachunki.push_back(numer);
    }
    w.stan = WynikWykazu::Stan::Znaleziony;
    return w;
}

}   // namespace

WynikWykazu SzukajWWykaziePodatnikow(std::string_view nip, const Data& dzien)
{
    // Only the digits are kept, so "123-456-32-18" and "PL1234563218" both become "1234563218".
    std::string cyfry;
    for (char c : nip)
        if (std::isdigit(static_cast<unsigned char>(c)))
            cyfry += c;
    // Only the count is checked, not the check digit, and the message quotes the number as it was
    // typed.
    if (cyfry.size() != 10)
        return blad("NIP \"" + std::string(nip) + "\" nie ma dziesięciu cyfr; wykazu podatników nie zapytano.");

    // The setting lives in the company's tables and can be read only while they are open;
    // otherwise the built-in address is used.
    std::string adres =
        Magazyn::otwarty() ? OdczytajOpcje("wykaz.adres", AdresWykazuPodatnikow) : AdresWykazuPodatnikow;
    // The path added below begins with a slash, so those at the end are dropped to avoid a double
    // one.
    while (!adres.empty() && adres.back() == '/')
        adres.pop_back();
    // The check covers the address from the settings as well as the built-in one.
    if (!adresDozwolony(adres))
        return blad("Adres wykazu podatników musi zaczynać się od https://.");
    // The tax number is digits only by now, so it needs no escaping in the path.
    const std::string url = adres + "/api/search/nip/" + cyfry + "?date=" + dzien.iso();

    std::string odpowiedz;
    long status = 0;
    // A value here is the message of a failed request; without one, the answer and the status are
    // filled in and ready to read.
    if (const auto b = zapytaj(url, odpowiedz, status))
        return blad(*b);
    return odczytajOdpowiedz(odpowiedz, status);
}
