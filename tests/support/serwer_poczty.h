#pragma once
// SerwerPoczty: an SMTP server on this machine for tests, and the mail settings of the company
// data that is open pointed at it. Each message it takes is kept in its directory: the envelope,
// the decoded subject and body and the first attachment, as files. It refuses a sender or a
// recipient whose address has "odmowa" in it, and with a user set it takes only the password
// "tajne-haslo".
// Bound to all addresses, so that it can also be reached by this machine's own network address.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct ListOdebrany {
    std::string nadawca;
    std::vector<std::string> odbiorcy;
    std::string temat;
    std::string tresc;
    std::string nazwaZalacznika;
    std::filesystem::path zalacznik;   // empty when there was none
};

class SerwerPoczty {
public:
    explicit SerwerPoczty(const std::filesystem::path& katalog);
    ~SerwerPoczty();
    SerwerPoczty(const SerwerPoczty&) = delete;
    SerwerPoczty& operator=(const SerwerPoczty&) = delete;

    // The settings: server on 127.0.0.1 and the sender; a user when given.
    void ustawPoczte(const std::string& uzytkownik = "");
    // Stops it; the settings stay, so a sending then finds nothing listening.
    void zatrzymaj();
    const std::string& port() const { return port_; }
    // The messages taken so far, oldest first.
    std::vector<ListOdebrany> listy() const;

private:
    std::filesystem::path katalog_;
    pid_t pid_ = -1;
    std::string port_;
};

// The text of a PDF file, as pdftotext gives it.
std::string TekstPdf(const std::filesystem::path& plik);
