#pragma once
// DaneRoczne: what the host knows of the firm's accounting years.

#include <vector>

class DaneRoczne {
public:
    // DostepneLata: the accounting years that have data, oldest first; the current one is
    // always among them.
    static std::vector<int> DostepneLata();
};
