#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace eng::render {

// The named sorting layers in drawing order (earlier names are drawn first). "Default" always
// exists. A name that was never defined is added at the end the first time it is used, with a
// log line, so a typo shows and still draws.
class SortingLayers {
public:
    SortingLayers();

    // Replaces the order; "Default" is kept where it is listed, or put first.
    void define(const std::vector<std::string>& names);
    // The drawing rank of a layer (an empty name is "Default").
    int rank(const std::string& name);
    const std::vector<std::string>& names() const { return names_; }
    // Changes whenever the order changes, so renderers know to look their rank up again.
    unsigned version() const { return version_; }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> ranks_;
    unsigned version_ = 1;
};

}  // namespace eng::render
