#pragma once
// EdycjaBanku: the editor of one bank operation (BANK): its account, date, description, title,
// signed amount (income positive, expense negative), contractor, up to five numbers of the
// settled documents it pays, and remarks.
//
// The account's running balance is rerun in the save's transaction, from the earlier of the
// operation's old and new dates. After a save, outside its transaction, each number that is new or changed in this edit
// is looked up among the contractor's posted documents; for each one found it asks whether to pay the proposed part of
// the amount, and on yes opens the payment window for a transfer, preset with the operation's date, the amount and the
// description, and waits until that window is gone before the next number. The remainder starts from the whole absolute
// amount and falls by each accepted proposal. Operations of a foreign-currency account propose nothing. A new operation
// shows beside each number the amount it would get, reckoned from the signed amount. A record that cannot be locked is
// not written and proposes nothing, and nor is an operation whose account another workstation deleted meanwhile: the
// save tests inside its transaction that the account is still there.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/klasa.h"
#include "host/values/data.h"
#include "host/windows/okno_edycji.h"

class PoleDaty;
class PoleTekstowe;
class PoleMemo;
class PoleZlotowki;
class PoleKlienta;
class PoleKontaBankowego;
class PoleNumeruRozrachunku;

class EdycjaBanku : public OknoEdycji {
public:
    // A new operation in the editor's own copy of BANK.
    static std::shared_ptr<EdycjaBanku> nowy(const std::string& tytul, Okno* rodzic = nullptr);
    // The register's way in: its work area on BANK and the record, 0 for a new operation.
    static std::shared_ptr<EdycjaBanku> nowy(const std::string& tytul, ObszarRoboczy& obszar, std::int64_t rekord,
                                             Okno* rodzic = nullptr);

    // Presets the account of a new operation and fixes it.
    void ustawKonto(const std::string& konto);
    void zmianaKontaBankowego();
    void zmianaNumeruDokumentu();

    // The i-th number field (0-based) and the amount shown beside it (none when editing).
    PoleNumeruRozrachunku& numer(std::size_t i) { return *numery_.at(i); }
    PoleZlotowki* propozycja(std::size_t i) { return propozycje_.at(i); }

    // The longest remarks stored; longer ones are cut after trimming.
    static constexpr std::size_t MaksUwag = 400;

protected:
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool SprawdzWTransakcji() override;
    void ZapiszZmiany() override;
    void ZapisanoWTransakcji() override;
    void PoZapisaniu() override;

private:
    bool walutaObca() const;
    std::array<std::string, 5> numery() const;

    PoleKontaBankowego* konto_ = nullptr;
    PoleDaty* data_ = nullptr;
    PoleTekstowe* opis_ = nullptr;
    PoleTekstowe* tytul_ = nullptr;
    PoleZlotowki* kwota_ = nullptr;
    PoleKlienta* kontrahent_ = nullptr;
    std::array<PoleNumeruRozrachunku*, 5> numery_{};
    std::array<PoleZlotowki*, 5> propozycje_{};
    PoleMemo* uwagi_ = nullptr;
    // The number slots that this save changed, and what the proposals start from.
    std::array<bool, 5> zmienione_{};
    std::optional<Data> dataRekordu_;
};

ROZ_EKSPORT const OpisKlasy* EDYCJABANKU();
