#pragma once
// Okno: a window of the host, the base of modal windows and plan (list) windows.
//
// Windows are held by shared_ptr. The host keeps a window alive from show() until destroy(),
// and its opener may hold it longer; a block set on a window never reaches a dead object,
// because the window clears its blocks when it is destroyed. A window opened from another is
// modal to it; Esc and the close box are the window's cancel (anuluj()).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/klasa.h"
#include "host/windows/geometria.h"

class ObszarRysowania;
struct OknoImpl;

class Okno : public Obiekt, public std::enable_shared_from_this<Okno> {
public:
    Okno();
    ~Okno() override;
    Okno(const Okno&) = delete;
    Okno& operator=(const Okno&) = delete;

    // Makes the window (not yet shown): its parent, size of the drawing area and title.
    void utworz(Okno* rodzic, Rozmiar rozmiar, std::string tytul, bool zmiennyRozmiar);
    bool utworzone() const;

    ObszarRysowania& drawingArea();
    Rozmiar drawingAreaCurrentSize() const;
    const std::string& title() const;
    void SetTitle(std::string tytul);

    // Shows the window and returns at once.
    void show();
    // Shows the window and returns when it is destroyed.
    void showModal();
    // Closes the window; its blocks run no more. Safe to call twice.
    virtual void destroy();
    bool zamkniete() const;

    // Esc and the close box. The default destroys the window.
    virtual void anuluj();
    // Called after a resize of a window that may be resized.
    virtual void drawingAreaResize(Rozmiar stary, Rozmiar nowy);
    // Called when the window gets the focus back.
    virtual void setInputFocus();
    // Called when the window loses the focus to another: one opened from it, a wait window, or
    // any other.
    virtual void utrataFokusu();

    // A key of the window, working wherever the focus is inside it. F1's list of the window's
    // keys names it by `opis`; a key without one (a button's, which its caption shows) is not
    // listed there.
    void skrot(Klawisz klawisz, std::function<void()> akcja, const std::string& opis = {});
    // Posts a key to the window, as if pressed where its focus is: it is handled once the
    // events queued before it are, by the window's shortcut for that key among others.
    void wyslijKlawisz(Klawisz klawisz);

    // A block of the opener's, run once after the window is closed, however it closes, and
    // after the window's own hand-back blocks: so that the opener can show what was done in it.
    // Set on a window already closed, it never runs.
    void naZamkniecie(std::function<void()> blok);

    // The window that opened this one, or nullptr.
    Okno* rodzic() const;
    OknoImpl& impl();

    // Windows that are open now, oldest first.
    static std::vector<std::shared_ptr<Okno>> otwarte();

protected:
    // Run by destroy() after the window is closed: the place for hand-back blocks.
    virtual void poZamknieciu() {}

private:
    std::unique_ptr<OknoImpl> impl_;
};

// EVENTLOOP: processes events until the window is destroyed.
void EventLoop(Okno& okno);
// STABLEEVENTS: lets pending window events settle.
void StableEvents();
