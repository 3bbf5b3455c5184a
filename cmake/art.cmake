# Bakes assets/art into the atlas and one header per sheet.
