#pragma once
// EksportPlikuPrzelewow: what the two transfer exporters share. A run is: the exporter made
// (a wait window shows while rows are collected), `dodajWiersz` for each record offered, then
// `eksport` once. With no record offered, `eksport` offers every record that the work area's
// order and filter show, and its current record stays. Then: no row, a failure and the end;
// else the exporter's dialog, the format by the chosen name, the exporter's last word before
// writing, the save dialog, the question about an existing file, and the file written.
//
// The file is written whole beside its target and then put in its place, so a failure leaves
// an existing file as it was; the failure is told, and "Plik został wyeksportowany" only
// follows a file written. A cancel at any step writes nothing and says nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/klasa.h"
#include "host/registers/eksporter_przelewow.h"
#include "host/values/strony_kodowe.h"
#include "transfer_export/eksport_polecenia_przelewu.h"
#include "transfer_export/wiersz_przelewu.h"

class ObszarRoboczy;
class ObszarRysowania;
class OknoOczekiwania;
class PoleZwijane;
struct Pozycja;
struct Rozmiar;

// The dialog's choices that the file needs: the item texts of the two drop-downs.
struct WyborPliku {
    std::string format;
    std::string kodowanie;
};

class EksportPlikuPrzelewow : public Obiekt, public EksporterPrzelewow {
public:
    ~EksportPlikuPrzelewow() override;

    struct Format {
        std::string nazwa;
        FunkcjaKlasy klasa;
    };
    // aFormat: "ELIXIR-O", then "ELIXIR".
    static const std::vector<Format>& formaty();
    // The code pages by the dialog's item texts: "Windows 1250", "CP 852", "UTF-8".
    static const std::vector<std::pair<std::string, StronaKodowa>>& kodowania();
    // The two drop-downs of both dialogs, the first item chosen.
    static PoleZwijane& poleFormatu(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar);
    static PoleZwijane& poleKodowania(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar);

    // nWiersz counts every call, whether or not it gave a row.
    void dodajWiersz(const ObszarRoboczy& rekord) final;
    void eksport(ObszarRoboczy& obszar) override;

    // aDane, in the order added.
    std::vector<WierszPrzelewu>& wiersze() { return aDane; }
    int liczbaWywolan() const { return nWiersz; }

    // Writes the rows to the file by the choices; false after telling the user why not.
    bool zapisz(const WyborPliku& wybor, const std::string& plik);

protected:
    explicit EksportPlikuPrzelewow(const std::string& tekstOczekiwania);
    // The row a record gives, appended to aDane; nothing when it does not qualify.
    virtual void dodaj(const ObszarRoboczy& rekord) = 0;
    // Once every row is in, before the dialog.
    virtual void uzupelnij() {}
    // The dialog, which may change aDane; nothing when cancelled.
    virtual std::optional<WyborPliku> dialog() = 0;
    // Once the format is chosen, before the file is asked for: false stops without writing.
    virtual bool przedZapisem() { return true; }

    std::vector<WierszPrzelewu> aDane;
    int nWiersz = 0;

private:
    std::unique_ptr<OknoOczekiwania> oOkno;
};
