#pragma once
// PlanRozliczeniaKontrahentow: "Rozrachunki z kontrahentami", the contractor settlement hub.
// The upper list holds every contractor of the register; the pane under it shows the settled
// documents of the contractor marked there, with their total. From here the user pays the
// marked document and opens, for the marked contractor, the reminder, the interest note, the
// history, the payment statement, the balance confirmation, the card and the search; and a new
// empty compensation. The hub reckons nothing and writes nothing itself.
//
// Whatever is done in a window opened from the hub (a payment, a compensation, a payment made
// in the history) shows in the pane once that window closes: the pane is built again for its
// contractor and stays on the same document while it is listed. Both lists share the window's
// height as it changes.

#include <memory>
#include <optional>

#include "host/values/data.h"
#include "host/windows/plan.h"

class PrzegladarkaRozrachunkowKontrahenta;

class PlanRozliczeniaKontrahentow : public PlanPodwojny {
public:
    // Builds and shows the hub; nullptr when the window cannot open.
    static std::shared_ptr<PlanRozliczeniaKontrahentow> nowy(Okno* rodzic = nullptr);
    ~PlanRozliczeniaKontrahentow() override;

    void zaplata();
    void wezwanie();
    // The dates dialog "Naliczanie odsetek" (the end date today, the start 1095 days before,
    // unless given), then the note over those dates.
    void rozpocznij(std::optional<Data> naDzien = std::nullopt, std::optional<Data> odDnia = std::nullopt);
    // The interest note over the dates, the end date first.
    void odsetki(const Data& naDzien, const Data& odDnia);
    void zestawienieZaplatKlienta();
    void historia();
    void kompensata();
    void potwierdzenieSalda();
    void wyszukajDokumentKsiegowy();

    void setInputFocus() override;
    // The pane keeps its strip with the check box; the list takes what is left above it.
    void drawingAreaResize(Rozmiar stary, Rozmiar nowy) override;
    PrzegladarkaRozrachunkowKontrahenta& rozrachunki() { return *rozrachunki_; }

private:
    bool init(Okno* rodzic);
    void uloz();
    // The marked contractor, none on an empty register or when no row is shown.
    std::optional<std::string> kontrahent();
    // The pane built again when that window, opened from the hub, closes.
    void odswiezPoZamknieciu(const std::shared_ptr<Okno>& okno);
    void odswiezPanel();

    std::unique_ptr<PrzegladarkaRozrachunkowKontrahenta> rozrachunki_;
};

ROZ_EKSPORT const OpisKlasy* PLANROZLICZENIAKONTRAHENTOW();
