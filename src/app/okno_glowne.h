#pragma once
// OknoGlowne: the application's main window, titled with the module, the firm and the
// accounting year. The menu that opens the module's windows comes later; for now it is the
// frame that the windows opened at start-up belong to.

#include <QMainWindow>
#include <string>

class OknoGlowne : public QMainWindow {
    Q_OBJECT

public:
    OknoGlowne(const std::string& tytulModulu, const std::string& firma, int rok);

    static std::string tytul(const std::string& tytulModulu, const std::string& firma, int rok);
};
