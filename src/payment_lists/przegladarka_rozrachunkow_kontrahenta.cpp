/*
 * Describes the one-contractor browser to the host, naming the general browser's descriptor as its
 * parent; its factory yields a null pointer.
 */
#include "payment_lists/przegladarka_rozrachunkow_kontrahenta.h"

const OpisKlasy* PRZEGLADARKAROZRACHUNKOWKONTRAHENTA()
{
    static const OpisKlasy opis{
        "PrzegladarkaRozrachunkowKontrahenta",
        PRZEGLADARKAROZRACHUNKOW(),
        [] { return std::shared_ptr<Obiekt>(); },
        {},
        "Lista rozrachunków kontrahenta jest częścią okna Rozrachunki → Rozrachunki z kontrahentami."};
    return &opis;
}
