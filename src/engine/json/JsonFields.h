#pragma once

// Makes a struct a JSON record (see JsonMapper.h, which only the files that read or write one need to include):
//
//     struct CardData {
//         int id = 0;
//         int level = 0;
//         JSON_FIELDS(id, level)
//     };
//
// The names are the keys, written in this order. Fields left out are not stored; inherited ones may be listed. One
// trailing underscore is dropped from a key, for keys that are C++ keywords.
#define JSON_FIELDS(...)                                                                                               \
    template <class JsonVisitor>                                                                                       \
    void VisitJsonFields(const JsonVisitor& jsonVisitor)                                                               \
    {                                                                                                                  \
        jsonVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                          \
    }
