#pragma once
// The sample statements of tests/bank/dane: invented banks, accounts and firms, in the shapes
// banks export.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::filesystem::path SciezkaWyciagu(const char* nazwa)
{
    return std::filesystem::path(__FILE__).parent_path() / "dane" / nazwa;
}

inline std::string WyciagTestowy(const char* nazwa)
{
    std::ifstream plik(SciezkaWyciagu(nazwa), std::ios::binary);
    return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
}

// The firm's account that the sample statements belong to.
inline constexpr const char* RachunekFirmy = "24 1990 0423 0000 1234 5678 0001";
