#pragma once

#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "local/sdk/LocalSdk.h"
#include "local/server/BuiltInServer.h"
#include "support/EngineTest.h"

#include <sstream>

namespace qb {

// An engine test with the local SDK plugged in, and the built-in server for its account service, and ways to read
// what the SDK has written.
class SdkTest : public EngineTest {
protected:
    SdkTest() { PlugIn(); }

    static local::LocalSdk& Sdk() { return Global<local::LocalSdk>(); }

    void RestartWithSdk()
    {
        RestartEngine();
        PlugIn();
    }

    std::string FileText(std::string_view name) const { return Files::TryRead(folder.Path() / name).value_or(""); }

    // Each line of an event file as its name, a space and its data.
    std::vector<std::string> Events(std::string_view name = "analytics.jsonl") const
    {
        std::vector<std::string> events;
        std::istringstream lines(FileText(name));
        for (std::string line; std::getline(lines, line);) {
            const Json json = Json::Parse(line);
            events.push_back(json["event"].AsString() + " " + json["data"].Dump());
        }
        return events;
    }

    static void PlugIn()
    {
        Sdk();
        Global<local::BuiltInServer>();
    }

    template <class T>
    StepError FailureOf(Step<T> step)
    {
        try {
            Await(std::move(step));
        } catch (const StepError& error) {
            return error;
        }
        return StepError("the step succeeded");
    }
};

} // namespace qb
