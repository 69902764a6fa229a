// mastercontent merge OUT.json IN.json...  joins the content sources into one root object.
// mastercontent check MASTER.bin           loads the compiled buffer and checks it as a whole.
#include "MasterContentCheck.h"

#include "masterdata/MasterData.h"
#include "masterdata/MasterDataError.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <string>

namespace {

// The tree is copied and printed recursively, so a source nested deep enough would overflow the stack; no
// table nests anywhere near this.
constexpr int kMaxDepth = 512;
struct TooDeep {};

int Merge(int argc, char** argv) {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::cerr << "mastercontent: cannot open " << argv[i] << "\n";
            return 1;
        }
        const auto bounded = [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
            if (depth > kMaxDepth) throw TooDeep{};
            return true;
        };
        nlohmann::ordered_json part;
        try {
            part = nlohmann::ordered_json::parse(in, bounded, false, true);
        } catch (const TooDeep&) {
            std::cerr << "mastercontent: " << argv[i] << " is nested deeper than " << kMaxDepth << " levels\n";
            return 1;
        }
        if (part.is_discarded() || !part.is_object()) {
            std::cerr << "mastercontent: " << argv[i] << " is no JSON object\n";
            return 1;
        }
        for (auto& [key, value] : part.items()) {
            if (root.contains(key)) {
                std::cerr << "mastercontent: " << argv[i] << " repeats the table " << key << "\n";
                return 1;
            }
            root[key] = value;
        }
    }
    std::ofstream out(argv[2]);
    out << root.dump(1) << "\n";
    return out ? 0 : 1;
}

int Check(const char* path) {
    try {
        MasterData::LoadFile(path);
    } catch (const MasterDataError& error) {
        std::cerr << "mastercontent: " << error.what() << "\n";
        return 1;
    }
    const std::vector<std::string> problems = MasterContentCheck::Run();
    for (const std::string& problem : problems)
        std::cerr << "mastercontent: " << path << ": " << problem << "\n";
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "merge" && argc >= 4) return Merge(argc, argv);
    if (command == "check" && argc == 3) return Check(argv[2]);
    std::cerr << "usage: mastercontent merge OUT.json IN.json... | mastercontent check MASTER.bin\n";
    return 2;
}
