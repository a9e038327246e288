/*
 * Words the counts of source documents as one phrase, singular for a single document and a list of
 * counts otherwise.
 */
#include "settlements/na_podstawie_dokumentow.h"

std::string NaPodstawieDokumentow(int wpisy, int dziennik, int obrotyd)
{
    if (wpisy + dziennik + obrotyd == 1)
        return wpisy      ? "Dokumentu wprowadzonego"
               : dziennik ? "Dokumentu zaksięgowanego"
                          : "Dokumentu sprzedaży lub zakupu";
    std::string tekst;
    const auto dopisz = [&tekst](int ile, const char* rodzaj) {
        if (ile == 0)
            return;
        // Counts 2, 0, 1 give "2 dokumentów wprowadzonych, 1 dokumentów sprzedaży lub zakupu"; the
        // separator waits for a first entry.
        tekst += (tekst.empty() ? "" : ", ") + std::to_string(ile) + rodzaj;
    };
    dopisz(wpisy, " dokumentów wprowadzonych");
    dopisz(dziennik, " dokumentów zaksięgowanych");
    dopisz(obrotyd, " dokumentów sprzedaży lub zakupu");
    return tekst;
}
