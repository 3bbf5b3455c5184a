# Bakes assets/music and assets/sounds into Ogg files.
