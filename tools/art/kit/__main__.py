"""Redraws the interface kit and the scenery under content/Pictures: python3 tools/art/kit"""

import icons
import interface

for module in (interface, icons):
    module.draw_all()
