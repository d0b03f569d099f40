#!/usr/bin/env python3
"""The layer check on small trees of its own: each test plants one include in a tree that is otherwise in order and
says whether the check refuses it.

    tests/tools/check_layers_test.py [TEST...]
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / 'tools' / 'check-layers'

# A tree in order: two filters and their shared folder, a format, a dialog for each filter and the shared dialog base,
# each header including only what the order lets it.
TREE = {
    'source/abi/results.h': '',
    'source/framework/core/errors.h': '#include "abi/results.h"\n',
    'source/host/plugin.h': '#include "framework/core/errors.h"\n',
    'source/filters/common/tile_driver.h': '#include "host/plugin.h"\n',
    'source/filters/twirl/twirl.h': '#include "filters/common/tile_driver.h"\n#include <vector>\n',
    'source/filters/pinch/pinch.h': '#include "filters/common/tile_driver.h"\n',
    'source/formats/common/stream.h': '#include "host/plugin.h"\n',
    'source/formats/bmp/bmp.h': '#include "formats/common/stream.h"\n',
    'source/dialogs/base/p_dialog.h': '#include "host/plugin.h"\n',
    'source/dialogs/twirl/p_dialog_twirl.h': '#include "dialogs/base/p_dialog.h"\n#include "filters/twirl/twirl.h"\n',
    'source/dialogs/pinch/p_dialog_pinch.h': '#include "dialogs/base/p_dialog.h"\n#include "filters/pinch/pinch.h"\n',
    'source/dialogs/windows/dialogs.cpp': '#include "dialogs/twirl/p_dialog_twirl.h"\n'
                                          '#include "dialogs/pinch/p_dialog_pinch.h"\n',
    'runner/editor/host.h': '#include "abi/results.h"\n',
}


def check(planted):
    """The check's exit code and report on the tree with `planted` (path: text) added to or replacing its files."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in {**TREE, **planted}.items():
            path = Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        run = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        return run.returncode, run.stderr


class CheckLayers(unittest.TestCase):
    def assertRefused(self, planted, *words):
        code, report = check(planted)
        self.assertEqual(code, 1, report)
        for word in words:
            self.assertIn(word, report)

    def test_TreeInOrderPasses(self):
        self.assertEqual(check({}), (0, ''))

    def test_QuotedIncludeOfALaterLayerIsRefused(self):
        self.assertRefused({'source/host/plugin.h': '#include "dialogs/base/p_dialog.h"\n'},
                           'source/host/plugin.h', 'later layer dialogs')

    def test_AngleBracketIncludeOfOurOwnFolderIsRefused(self):
        # Written in angle brackets, an upward include compiles all the same through the include root.
        self.assertRefused({'source/host/plugin.h': '#include <dialogs/base/p_dialog.h>\n'},
                           'source/host/plugin.h', '<dialogs/base/p_dialog.h>', 'quotes', 'later layer dialogs')
        # ... and so is one that would be in order.
        self.assertRefused({'source/filters/twirl/twirl.h': '#include <host/plugin.h>\n'},
                           'source/filters/twirl/twirl.h', '<host/plugin.h>', 'quotes')

    def test_PluginIncludingAnotherPluginIsRefused(self):
        cases = {  # the including file and what it includes of another plug-in
            'source/filters/twirl/twirl.h': '#include "filters/pinch/pinch.h"\n',
            'source/filters/twirl/twirl_engine.cpp': '#include "../pinch/pinch.h"\n',
            'source/dialogs/twirl/p_dialog_twirl.cpp': '#include "dialogs/pinch/p_dialog_pinch.h"\n',
            'source/dialogs/pinch/p_dialog_pinch.cpp': '#include "filters/twirl/twirl.h"\n',
        }
        for path, text in cases.items():
            with self.subTest(path=path):
                self.assertRefused({path: text}, path, 'includes a header of the plug-in')

    def test_SharedFoldersAndOwnPluginStayAllowed(self):
        code, report = check({
            'source/filters/twirl/twirl_engine.cpp': '#include "twirl.h"\n#include "filters/common/tile_driver.h"\n',
            'source/dialogs/twirl/p_dialog_twirl.cpp': '#include "filters/twirl/twirl.h"\n#include <memory>\n',
        })
        self.assertEqual((code, report), (0, ''))


if __name__ == '__main__':
    unittest.main()
