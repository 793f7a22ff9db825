#include "core/config/ConfigFiles.h"
#include "core/foundation/Crypto.h"
#include "engine/storage/Files.h"
#include "tables/TableExpander.h"
#include "tables/TextCollector.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace qb::tables {
namespace {

namespace fs = std::filesystem;

// Builds the factory copies of both sets of config files, their two lists and the local files. A readable copy of
// each table goes to a folder of its own, for whoever balances them.
class TableBuilder {
public:
    TableBuilder(const fs::path& assets, fs::path output, fs::path readable)
        : tables(assets / "tables"), texts(assets / "texts"), output(std::move(output)), readable(std::move(readable)),
          secret(Json::Parse(Files::Read(assets / "settings.json"))["aesSecret"].AsString())
    {
    }

    void Build()
    {
        TableExpander mainSet = MakeExpander({"curves.json"});
        for (const std::string_view name : ConfigFiles::Files)
            AddFactoryCopy(std::string(name), name == "Lang.txt" ? CollectTexts() : Expand(mainSet, name));
        for (const std::string_view name : ConfigFiles::LocalFiles)
            Files::Replace(output / name, Expand(mainSet, "local" / fs::path(name)));

        TableExpander eventSet = MakeExpander({"curves.json", "event/curves.json"});
        for (const std::string_view name : ConfigFiles::EventFiles) {
            const fs::path own = "event" / fs::path(name);
            AddFactoryCopy(fmt::format("{}{}", ConfigFiles::eventPrefix, name),
                           Expand(eventSet, fs::exists(tables / own) ? own : name));
        }

        Files::Replace(output / "cache_files.json", names.Dump());
        Files::Replace(output / "version.json", digests.Dump());
    }

private:
    // Runs work on a source, and adds the file's name to any error.
    template <class Work>
    auto InFile(const fs::path& name, Work work) const
    {
        try {
            return work(Json::Parse(Files::Read(tables / name)));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", (tables / name).string(), error.what()));
        }
    }

    Json ReadSource(const fs::path& name) const
    {
        return InFile(name, [](Json source) { return source; });
    }

    TableExpander MakeExpander(std::initializer_list<fs::path> parameterFiles) const
    {
        Json parameters;
        for (const fs::path& name : parameterFiles)
            LayOver(parameters, ReadSource(name));
        TableExpander expander([this](const std::string& name) { return ReadSource(name); });
        InFile(std::rbegin(parameterFiles)[0], [&](const Json&) { expander.Define(parameters); });
        return expander;
    }

    std::string Expand(TableExpander& expander, const fs::path& name) const
    {
        return InFile(name, [&](const Json& source) { return expander.Expand(source).Dump(); });
    }

    std::string CollectTexts() const
    {
        TextCollector collector;
        collector.AddFolder(texts);
        return collector.ToCsv();
    }

    void AddFactoryCopy(const std::string& name, const std::string& text)
    {
        const std::string bytes =
            ConfigFiles::IsEncrypted(name) ? Crypto::EncryptStringToBytes_Aes_ToBase64(text, secret) : text;
        Files::Replace(output / "cache" / name, bytes);
        Files::Replace(readable / name, text);
        names.Push(name);
        digests.Set(name, Crypto::GetMD5(bytes));
    }

    fs::path tables;
    fs::path texts;
    fs::path output;
    fs::path readable;
    std::string secret;
    Json names;
    Json digests;
};

} // namespace
} // namespace qb::tables

int main(int argc, char** argv)
{
    if (argc != 4) {
        fmt::print(stderr, "usage: quellbrook-tables ASSET_SOURCES ASSET_OUTPUT READABLE_OUTPUT\n");
        return 2;
    }
    try {
        qb::tables::TableBuilder(argv[1], argv[2], argv[3]).Build();
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
