#pragma once
// The letters to a contractor about its debts, from the plain rows that their windows hold:
//   DrukujRozliczenieOdsetki: the interest note: the interest of each charged document period by
//   period, a total per document and the amount due; documents whose rows carry a negative
//   group number were unmarked and are left out;
//   DrukujRozliczenieWezwanie: the payment reminder: the overdue documents with their value, paid
//   amount and remainder in their own currency, and the amount due in each currency.
// Both are letters a firm posts: the firm as sender, the contractor's name and address placed
// by the module settings FormatAdresuKontrahenta…, the firm's town and today's date, the table,
// the amount due and, for each currency it is due in, the firm's account in that currency
// (RachunekFirmyWWalucie; the note's interest is in złoty), with its IBAN and SWIFT for a
// contractor abroad (a tax number of another country). Printing shows the preview (or writes
// a PDF when previews go to a directory). Sending mails the same letter as a PDF to the
// contractor's e-mail address (Poczta), with the subject and body of the module settings
// cNotaOdsetkowaMail… and cWezwanieDoZaplatyMail…, or a Polish default when they are empty.
// In send mode the result is a Polish error text when nothing was sent, else empty.

#include <optional>
#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

class Wydruk;

// The first element of a total row.
inline constexpr const char* TekstRazem = "R A Z E M";

// A row of the interest note: a document's first period (with its number, date, value and due
// date), a further period (number empty), the document's total row or the grand total row
// (TekstRazem). All rows of a document carry its group number; negative: unmarked; 0: the grand
// total.
struct WierszNoty {
    std::string numerDok{};
    Data data{};
    Liczba wartosc{};
    Data termin{};
    Liczba kwota{};
    Data od{};
    Data do_{};
    Liczba stawka{};
    Liczba odsetki{};
    int grupa = 0;
    bool razem() const { return numerDok == TekstRazem; }
};

// A row of the payment reminder: a document, or the total of one currency (TekstRazem, no
// dates), in that currency; `waluta` is "PLN" for the home currency.
struct WierszWezwania {
    std::string numerDok{};
    Data data{};
    Data termin{};
    Liczba wartosc{};
    Liczba zaplacono{};
    std::string waluta{};
    bool razem() const { return numerDok == TekstRazem; }
};

// Built, for tests and the preview alike.
Wydruk WydrukNotyOdsetkowej(const std::string& nazwaSkr, const std::vector<WierszNoty>& wiersze);
Wydruk WydrukWezwaniaDoZaplaty(const std::string& nazwaSkr, const std::vector<WierszWezwania>& wiersze);

std::optional<std::string> DrukujRozliczenieOdsetki(const std::string& nazwaSkr, const std::vector<WierszNoty>& wiersze,
                                                    bool wyslij);
std::optional<std::string> DrukujRozliczenieWezwanie(const std::string& nazwaSkr,
                                                     const std::vector<WierszWezwania>& wiersze, bool wyslij);
