// Lets a failed check show wide texts and lists.
#pragma once

#include "common/base/strings.h"

#include <doctest.h>

#include <vector>

template <>
struct doctest::StringMaker<std::wstring> {
    static String convert(const std::wstring& text) { return ('"' + kt::ToAnsi(text, CP_UTF8) + '"').c_str(); }
};

template <>
struct doctest::StringMaker<std::string> {
    static String convert(const std::string& text) { return ('"' + text + '"').c_str(); }
};

// Items go through doctest's `toString`, so the specialisations above and nested vectors work too.
// An empty vector gives {}.
template <class Item>
struct doctest::StringMaker<std::vector<Item>> {
    static String convert(const std::vector<Item>& items)
    {
        String list = "{";
        // The opening brace makes the size 1 at the first item, so only later ones get a comma.
        for (const Item& item : items)
            list += (list.size() > 1 ? String(", ") : String()) + toString(item);
        return list + "}";
    }
};
