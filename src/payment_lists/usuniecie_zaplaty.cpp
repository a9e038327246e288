#include "payment_lists/usuniecie_zaplaty.h"

#include "cash/saldo_kasy.h"
#include "cash/zaplata_dokumentu_kasowego.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "payments/zapis_zaplat.h"

bool UsunZaplate(const ZaplataDoUsuniecia& z)
{
    const std::string waluta = Przytnij(z.waluta).empty() ? "zł" : z.waluta;
    if (!Pytanie("Czy jesteś pewien, że chcesz usunąć zapłatę za fakturę w kwocie " + z.kwota.tekst(2) + " " + waluta
                 + "?"))
        return false;
    // Its cash document carries the złoty that moved, reckoned from the payment row as stored;
    // a row already gone has none, and the transaction below finds it gone.
    ZaplataWKasie wKasie{.zlote = std::nullopt, .data = z.data};
    bool jest = false;
    {
        auto zaplaty = ObszarRoboczy::otworz("ZAPLATK", Rok(z.dokument.rok));
        jest = zaplaty.idzDo(z.rekord);
        if (jest)
            wKasie = ZaplataWKasie::czytaj(zaplaty);
    }
    const auto kasa = DokumentKasowyZaplaty(z.dokument, wKasie);
    const bool zKasa = jest && kasa && Pytanie("Czy chcesz usunąć także powiązany dokument kasowy?");
    Transakcja transakcja;
    {
        auto zaplaty = ObszarRoboczy::otworz("ZAPLATK", Rok(z.dokument.rok));
        // Still the payment asked about: another workstation may have changed it meanwhile.
        if (!zaplaty.idzDo(z.rekord) || !z.wciazTaSama(zaplaty))
            return false;
    }
    if (!ZapisZaplat::usun(z.dokument, z.rekord))
        return false;
    // The cash document asked about, if it is still the payment's: it may be gone, or another.
    if (zKasa && DokumentKasowyZaplaty(z.dokument, wKasie) == kasa) {
        const Liczba zamkniecie = ZamkniecieKasy(kasa->rok);
        auto dokumenty = ObszarRoboczy::otworz("KASA", Rok(kasa->rok));
        if (dokumenty.idzDo(kasa->rekord)) {
            const auto d = DokumentKasowy::czytaj(dokumenty);
            dokumenty.ForceRecLock();
            dokumenty.UsunRekord();
            dokumenty.ZamknijZbior();
            // The register's running balance follows from the deleted place on, in the year it
            // was deleted from and in the years after it that carry that balance on.
            PrzeliczSaldaKasy(kasa->rok, d.miejsce(), zamkniecie);
        }
    }
    transakcja.zatwierdz();
    return true;
}
