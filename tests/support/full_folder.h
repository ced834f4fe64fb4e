// A folder on a full disk: a small tmpfs mounted over it where the test may
// mount one (as root), else the writer's fault seam. Files written before
// fill() stay readable; after it every write into the folder fails.
#pragma once

#include <string>

namespace tarvel::test {

class FullFolder {
public:
    // The folder must exist and is empty while the object lives.
    explicit FullFolder(const std::string& gbFolder);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    // From now on the disk has no byte left.
    void fill();
    // A real file system was mounted (else the seam stands in for it).
    bool mounted() const { return mounted_; }

private:
    std::string folder_;
    bool mounted_ = false;
};

// The names in a folder, hidden ones included: no temporary file may stay.
std::string namesIn(const std::string& gbFolder);

}  // namespace tarvel::test
