// The game on its own, with progress kept on this computer.

#include "zolt/Launch.hpp"

int main() {
    return zolt::runInWindow({});
}
