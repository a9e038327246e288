#pragma once
// Poczta: mails a letter with one attachment through the firm's SMTP server.
//
// The server, the sender's address and the user are settings of the company data
// ("poczta.serwer", "poczta.nadawca", "poczta.uzytkownik"); the server is "host", "host:port",
// "smtp://host:port" (STARTTLS) or "smtps://host:port" (TLS from the start). The password comes
// from the environment variable ROZ_SMTP_HASLO only: it is never stored, shown or logged. Away
// from this machine the connection must be encrypted, with the server's certificate checked;
// only a server on loopback may be spoken to in the clear.
//
// Every address is checked before anything is sent: one with a line break, blank or control
// character, or without a single "@" is refused, and so is a subject or a sender with a line
// break. A failure is a Polish text; then nothing was sent.

#include <optional>
#include <string>
#include <string_view>

struct ListElektroniczny {
    std::string adresat{};   // one address, or several separated by "," or ";"
    std::string temat{};
    std::string tresc{};   // plain text; lines end with "\n"
    std::string nazwaNadawcy{};
    std::string nazwaZalacznika{};   // "nota_odsetkowa.pdf"
    std::string zalacznik{};         // its bytes
    std::string typZalacznika = "application/pdf";
};

struct UstawieniaPoczty {
    std::string serwer{};
    std::string nadawca{};
    std::string uzytkownik{};
    // From the company data that is open.
    static UstawieniaPoczty czytaj();
    bool skonfigurowana() const { return !serwer.empty() && !nadawca.empty(); }
};

inline constexpr const char* ZmiennaHaslaPoczty = "ROZ_SMTP_HASLO";

// Sends the letter; the error text when it was not sent.
std::optional<std::string> WyslijPoczte(const ListElektroniczny& list, const UstawieniaPoczty& ustawienia);

// Why the address cannot be used, or nothing when it can (for the windows, before they offer
// sending).
std::optional<std::string> BladAdresuPoczty(std::string_view adres);
