"""Reads the running program's accessibility tree through AT-SPI, as a
screen reader does: the program started on this session's bus with Qt's
accessibility on, its nodes found by role and name, their actions done.
Used by the AT-SPI checks beside it; runs under dbus-run-session and an X
server (xvfb-run)."""
import os
import subprocess
import time

import pyatspi


def start(program, name, *args):
    """The program with its accessibility bridge on, and its application
    node (the application's name as Qt gives it: `name`)."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program, *args], env=env)
    for _ in range(600):  # a minute at most, on a busy machine
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return process, app
        time.sleep(0.1)
    process.kill()
    raise RuntimeError("the program did not appear on the accessibility bus")


def role_name(node):
    return node.getRoleName()


def walk(node, depth=0, limit=40):
    """Every node under `node`, itself first."""
    if node is None or depth > limit:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1, limit)


def find(root, role=None, name=None, showing=None, timeout=10.0):
    """The first node under `root` of this role and name, waiting for it to
    appear; raises LookupError when none does."""
    end = time.time() + timeout
    while True:
        for node in walk(root):
            if role is not None and role_name(node) != role:
                continue
            if name is not None and node.name != name:
                continue
            if showing is not None and node.getState().contains(pyatspi.STATE_SHOWING) != showing:
                continue
            return node
        if time.time() > end:
            raise LookupError("no node %r named %r" % (role, name))
        time.sleep(0.2)


def labels_of(node):
    """The names of the nodes that label `node` (a combo box's caption on
    Linux: its own name is the item shown)."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def find_labelled(root, role, label, timeout=10.0):
    end = time.time() + timeout
    while True:
        for node in walk(root):
            if role_name(node) == role and label in labels_of(node):
                return node
        if time.time() > end:
            raise LookupError("no node %r labelled %r" % (role, label))
        time.sleep(0.2)


def find_all(root, role=None, showing=None):
    return [n for n in walk(root)
            if (role is None or role_name(n) == role)
            and (showing is None or n.getState().contains(pyatspi.STATE_SHOWING) == showing)]


def press(node, action=None):
    """Does the node's action (the first one, or the one named)."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if action is None or actions.getName(i) == action:
            actions.doAction(i)
            return
    raise LookupError("%r has no action %r" % (node.name, action))


def wait_until(condition, timeout=10.0, what="the condition"):
    end = time.time() + timeout
    while not condition():
        if time.time() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.2)
