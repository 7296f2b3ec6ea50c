"""Redraws the interface kit and the scenery under content/Pictures: python3 tools/art/kit"""

import icons
import interface
import maps

for module in (interface, icons, maps):
    module.draw_all()
