"""Synthesises every sound and music track under content/Audio: python3 tools/audio (needs oggenc)"""

import music
import sounds

sounds.write_all()
music.write_all()
