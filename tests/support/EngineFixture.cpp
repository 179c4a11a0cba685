#include "tests/support/EngineFixture.h"

#include <sstream>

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
    deleteEngine();
    pDir.reset();
    platform::setBackend(previousBackend);
}

void ScopedEngine::deleteEngine()
{
    delete pEngine;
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

std::vector<std::string> logLines(const std::string& fileName)
{
    std::istringstream in(readFileBytes(fileName));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
