#pragma once
// MT940: the reader of one MT940 statement file for the account chosen in the bank register.
// It reads the file in the chosen encoding and checks it whole (czytnik_mt940.h); the import
// (import_wyciagu.h) then asks what it must and writes the operations, or nothing when the
// read failed. One reader serves one import.

#include <string>
#include <string_view>
#include <vector>

#include "bank/wyciag.h"
#include "host/klasa.h"

class MT940 : public Obiekt {
public:
    explicit MT940(std::string konto);

    // Why the last read failed, for the failure dialog; "" after a success.
    std::string error;
    // The file's encoding: "Windows-1250", "OEM 852" or "UTF-8".
    std::string encoding = "UTF-8";

    // Reads and checks the file. False, with `error` set, when it cannot be read, the encoding
    // is none of the three, or any line is wrong; then nothing may be written.
    bool wczytaj(const std::string& sciezka);
    bool wczytajTekst(std::string_view bajty);
    const OdczytWyciagu& odczyt() const { return odczyt_; }

    // Whether the account a ":25:" line names is the chosen one: both without blanks, the
    // letters "PL" and a leading "/", and the chosen number beginning with the file's (so a
    // file that names no account agrees).
    bool zgodnyRachunek(std::string_view zPliku) const;
    // An account number as it is compared: without blanks, every "PL" and a leading "/".
    static std::string bezOzdob(std::string_view numer);
    // The statements of the last read whose account is another one.
    std::vector<const Wyciag*> inneRachunki() const;
    // The question asked before such a statement is imported.
    std::string pytanieORachunek(std::string_view zPliku) const;
    // The question asked before an operation dated after today is imported.
    static std::string pytanieODacie(const Data& data);
    // The notice after the operations were written: "Zaimportowano 1 operację", "… 2 operacje",
    // "… 5 operacji".
    static std::string powiadomienie(std::size_t operacji);

private:
    std::string cKonto;
    OdczytWyciagu odczyt_;
};

// The class function by the reader's name, kept apart from the class of that name.
namespace eksport {
ROZ_EKSPORT const OpisKlasy* MT940();
}   // namespace eksport
