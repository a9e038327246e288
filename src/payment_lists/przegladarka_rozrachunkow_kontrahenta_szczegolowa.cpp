/*
 * Describes the detailed browser to the host. Its parent is the one-contractor browser's
 * descriptor, which in turn names the general one, and its factory yields a null pointer like
 * theirs.
 */
#include "payment_lists/przegladarka_rozrachunkow_kontrahenta_szczegolowa.h"

const OpisKlasy* PRZEGLADARKAROZRACHUNKOWKONTRAHENTASZCZEGOLOWA()
{
    static const OpisKlasy opis{"PrzegladarkaRozrachunkowKontrahentaSzczegolowa",
                                PRZEGLADARKAROZRACHUNKOWKONTRAHENTA(),
                                [] { return std::shared_ptr<Obiekt>(); },
                                {},
                                "Szczegółowa lista rozrachunków kontrahenta jest częścią historii rozrachunków, "
                                "otwieranej z okna Rozrachunki → Rozrachunki z kontrahentami (Historia)."};
    return &opis;
}
