# The game, its tools and its tests.
