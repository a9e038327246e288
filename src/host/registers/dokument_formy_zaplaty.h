#pragma once
// DokumentFormyZaplaty: the document that a payment in a payment form makes, as
// FZAPLATY.DOKUMENT stores it: a transfer order, a cash document, or none.

enum class DokumentFormyZaplaty : int { Brak = 0, Przelew = 1, Kasa = 2 };

// The number FZAPLATY.DOKUMENT stores.
constexpr int NumerDokumentuFormy(DokumentFormyZaplaty dokument)
{
    return static_cast<int>(dokument);
}
