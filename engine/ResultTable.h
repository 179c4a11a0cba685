#pragma once
// The table behind ErrorManager::describeResult: each known result code with its symbolic
// name and a short description.
#include <cstdint>
#include <span>

struct ResultRow {
    uint32_t code;
    const char* name;
    const char* description;
};

std::span<const ResultRow> resultTable();
