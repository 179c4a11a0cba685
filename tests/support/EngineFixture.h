#pragma once
// An engine built on the headless backend in a fresh temporary working directory, with the
// virtual clock at 0; the engine is deleted and the folder removed after each test.
//
//   class MyTest : public EngineFixture {
//       std::string configText() const override { return "[Vyn]\nbRelease=No\n"; }
//   };
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Vyn.h"
#include "platform/Backend.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempWorkDir.h"

// The same without gtest: for a death test's child, a benchmark or a helper of one test.
class ScopedEngine {
public:
    // configText, when not empty, becomes "./Pluckstormbrood2.cfg" before the engine is built.
    explicit ScopedEngine(const std::string& configText = "");
    ~ScopedEngine();

    ScopedEngine(const ScopedEngine&) = delete;
    ScopedEngine& operator=(const ScopedEngine&) = delete;

    Vyn& engine() { return *pEngine; }
    const TempWorkDir& dir() const { return *pDir; }

    // Deletes the engine now (the folder stays until the end of the object's life).
    void deleteEngine();

private:
    platform::BackendKind previousBackend;
    std::unique_ptr<TempWorkDir> pDir;
    Vyn* pEngine = nullptr;
};

class EngineFixture : public ::testing::Test {
protected:
    // Settings written to "./Pluckstormbrood2.cfg" before the engine is built; empty: none.
    virtual std::string configText() const { return ""; }

    void SetUp() override;
    void TearDown() override;

    Vyn& engine() { return scoped->engine(); }
    void deleteEngine() { scoped->deleteEngine(); }

    std::unique_ptr<ScopedEngine> scoped;
};

// For a death test's child: an engine on the headless backend at virtual time 0, built in
// the working directory (where the parent then reads its log) after configText is written
// there. It is never deleted: the child ends in the fatal report.
Vyn& buildEngineInChild(const std::string& configText = "[Vyn]\nbRelease=No\n");
