// The game with sign-in, saving and task reports on the learning platform.

#include "zolt/Launch.hpp"

int main() {
    return zolt::runInWindow({.standAlone = false});
}
