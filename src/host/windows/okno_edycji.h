#pragma once
// OKNOEDYCJI: the editor of one record of a work area. Opening runs TworzPola (the fields),
// then WypelnijPola (from the record, or defaults for a new one). OK runs PolaWypelnione
// (false keeps the window open) and checks the required fields, then, in one transaction,
// checks the unique key and runs SprawdzWTransakcji (checks that must still hold at the
// commit), appends a blank record when new, runs ZapiszZmiany, writes the record and runs
// ZapisanoWTransakcji. After the commit come PoZapisaniu (a question about what was saved,
// which no transaction may span), the caller's bPoZapisie and bNaOK. A record that cannot be
// locked or written is said so; the window stays open with what was typed and runs nothing
// that follows a save. A record that another workstation deleted is said to be gone, and one
// that it changed since the form was filled is not written over: when the save would set a
// field that changed meanwhile, nothing is written, and the user may see the record as it is
// now (the form filled again). Cancelling with unsaved changes asks first. However the window
// closes, bNaKoniec runs last. Asked to edit when there is no current record, it does not open.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/tables/obszar.h"
#include "host/windows/okno_modalne.h"

class PoleEdycji;

class OknoEdycji : public OknoModalne {
public:
    // The editor's title, the work area of the edited table, the record number (0: new).
    void init(std::string tytul, ObszarRoboczy& obszar, std::int64_t rekord = 0, Okno* rodzic = nullptr);
    // Without a work area: a new record of the table that TworzPola names in WewnetrznyZbior,
    // which the editor opens itself.
    void init(std::string tytul, Okno* rodzic = nullptr);
    // Builds and shows the window; false when it did not open.
    bool otworz();

    std::function<void()> bPoZapisie;
    // The opener's own check, inside the write's transaction, of what it filled the form from
    // (read again there, so that another workstation's write meanwhile is seen): why the record
    // must not be written, shown once the transaction is rolled back, or none.
    std::function<std::optional<std::string>()> bSprawdzWTransakcji;
    std::function<void()> bNaOK;
    std::function<void()> bNaKoniec;
    // The record was stored by the last OK.
    bool zapisany() const { return zapisany_; }

    std::int64_t Rekord = 0;
    ObszarRoboczy& WorkSpace() { return *obszar_; }

    // A failure about a field: shown, then the focus goes to that field.
    static void NieprawidlowePole(const std::string& komunikat, PoleEdycji& pole);
    void zapisz();            // the OK button
    void anuluj() override;   // Esc, the close box and "Anuluj"

protected:
    virtual void TworzPola() = 0;
    virtual void WypelnijPola() = 0;
    virtual bool SaZmiany() = 0;
    virtual bool PolaWypelnione() { return true; }
    virtual void ZapiszZmiany() = 0;
    // Inside the write's transaction, before the record is appended or locked: false stops the
    // save and writes nothing. It says why through NieprawidlowePoleWTransakcji, which is shown
    // once the transaction is rolled back, since no dialog may wait inside a transaction.
    virtual bool SprawdzWTransakcji() { return true; }
    void NieprawidlowePoleWTransakcji(std::string komunikat, PoleEdycji& pole);
    // Inside the write's transaction, after the record is written: the writes that must stand
    // or fall with it (a running balance, say).
    virtual void ZapisanoWTransakcji() {}
    // After the commit, before bPoZapisie.
    virtual void PoZapisaniu() {}
    void poZamknieciu() override;

    // Set by TworzPola.
    Rozmiar Rozmiar_{350, 130};
    std::string WewnetrznyZbior;
    // False: the editor stands centred over the window that opened it.
    bool Poruszanie = true;
    std::vector<PoleEdycji*> Pole;
    // The key: the order that holds it (NumerIndeksu) and the place in Pole of the field that
    // gives its value (PozycjaKlucza, from 0). Unless KluczPowtarzalny, no other record may
    // hold the same key.
    std::optional<int> NumerIndeksu;
    std::optional<std::size_t> PozycjaKlucza;
    bool KluczPowtarzalny = true;
    std::string KomunikatKluczaPowtorzonego = "Taki rekord już istnieje.";

private:
    // Each field's own check passed and every required field filled; false once the wrong field
    // was said.
    bool polaPoprawne();
    // With a unique key no other record holds the key field's value in the key's order; false
    // with the message left for after the transaction.
    bool kluczNiepowtorzony();
    // The edited record as the form was filled from it.
    Wiersz pokazany_;
    ObszarRoboczy* obszar_ = nullptr;
    ObszarRoboczy wlasny_;
    std::string tytul_;
    Okno* rodzic_ = nullptr;
    bool zapisany_ = false;
    std::string odlozonyKomunikat_;
    PoleEdycji* odlozonePole_ = nullptr;
};
