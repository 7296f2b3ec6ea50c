"""Redraws the interface kit and the scenery under content/Pictures: python3 tools/art/kit"""

import icons
import interface
import landmarks
import lobby
import maps
import portraits
import story

for module in (interface, icons, maps, lobby, landmarks, portraits, story):
    module.draw_all()
