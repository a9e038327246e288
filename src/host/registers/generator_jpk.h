#pragma once
// GeneratorJPK: what a class registered under the name "JPK" offers: `nowy` starts the
// generator of one kind of audit file ("JPK_WB", the bank statements). The host brings no
// generator; a list that offers the file looks the class up and says so when none is there.

#include <string>

class GeneratorJPK {
public:
    virtual ~GeneratorJPK() = default;
    virtual void nowy(const std::string& rodzaj) = 0;
};
