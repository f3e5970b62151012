// The game with the developer bar, which leads to the level editor, and the developer panel.

#include "zolt/Launch.hpp"

int main() {
    return zolt::runInWindow({.developer = true});
}
