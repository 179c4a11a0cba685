/*
 * Builds an engine in its own temporary folder and takes both down again. The headless backend and
 * reset clock come before the engine, as does the settings file.
 */
#include "tests/support/EngineFixture.h"

#include "platform/headless/HeadlessClock.h"

ScopedEngine::ScopedEngine(const std::string& configText)
    : previousBackend(platform::backend())
{
    platform::setBackend(platform::BackendKind::Headless);
    platform::headless::resetClock();
    pDir = std::make_unique<TempWorkDir>();
    if (!configText.empty()) writeFileBytes("Pluckstormbrood2.cfg", configText);
    pEngine = new Vyn();
}

ScopedEngine::~ScopedEngine()
{
    // The engine goes while its folder still exists; the earlier backend returns last.
    deleteEngine();
    pDir.reset();
    platform::setBackend(previousBackend);
}

void ScopedEngine::deleteEngine()
{
    delete pEngine;
    // Makes a second call harmless, as when the destructor follows a test's own call.
    pEngine = nullptr;
}

void EngineFixture::SetUp()
{
    scoped = std::make_unique<ScopedEngine>(configText());
}

void EngineFixture::TearDown()
{
    scoped.reset();
}

Vyn& buildEngineInChild(const std::string& configText)
{
    platform::setBackend(platform::BackendKind::Headless);
    platform::headless::resetClock();
    writeFileBytes("Pluckstormbrood2.cfg", configText);
    return *new Vyn();
}
