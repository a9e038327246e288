#pragma once
// OknoGlowne: the application's main window. Its title names the module, the firm and the
// accounting year; its menu opens the module's windows by their class functions, changes the
// accounting year and closes the program.

#include <QMainWindow>
#include <string>

class ModulRozliczen;

class OknoGlowne : public QMainWindow {
    Q_OBJECT

public:
    OknoGlowne(const ModulRozliczen& modul, const std::string& firma, int rok);

    static std::string tytul(const std::string& tytulModulu, const std::string& firma, int rok);
    // Opens a module window as its menu item would; false when the module has no such class.
    bool otworz(const std::string& funkcjaKlasy);
    void zmienRok(int rok);
    // Appends the rows of a CSV file to a table the user chooses.
    void importujTabele();

    // The menu: each item and the class function of the module it opens, or for a window of
    // the host, which needs no class function, the function that opens it.
    struct Pozycja {
        const char* menu;
        const char* podpis;
        const char* funkcjaKlasy;
        void (*oknoHosta)();
    };
    static const std::vector<Pozycja>& pozycje();

private:
    const ModulRozliczen& modul_;
    std::string firma_;
    class QLabel* napis_ = nullptr;
};
