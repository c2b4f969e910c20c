# Drives one LibreOffice Calc, started here headless, for one spreadsheet of SKEV.
#
# Run as: python3 LibreOfficeSheet.py JOB.json
# The job names the office program, the profile folder, the pipe to talk on and the file for the
# office's own messages. Commands come one per line on stdin, each a JSON object; every command
# but "quit" is answered with one JSON line on stdout: {"ok": true} or {"ok": false, "error": ...}.
# The sheet's values reach this script only as data, so nothing typed into a cell can become part
# of a command.
#
# The process group is this script's own (the program starts it in a session of its own), and the
# office runs in it. When stdin ends -- the program ended, or gave up on us -- the whole group is
# killed, so no office is ever left behind.
#
# Exit codes: 0 done; 3 the office ended before it answered; 6 this Python has no uno module.
import json
import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time

try:
    import uno
    from com.sun.star.beans import PropertyValue
except ImportError as e:
    sys.stderr.write('%s\n' % e)
    sys.exit(6)

POLL_SECONDS = 0.02  # how often the office's pipe is tried while it starts


def kill_group():
    os.killpg(os.getpgrp(), signal.SIGKILL)


def read_commands(commands):
    for line in sys.stdin:
        line = line.strip()
        if line:
            commands.put(json.loads(line))
    kill_group()  # stdin ended: nobody is waiting for this office any more


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def file_url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))


def office_version(soffice):
    """The installed office's version ("7.4"), read from its own registry; None when unknown."""
    program = os.path.dirname(os.path.realpath(soffice))
    registry = os.path.join(program, '..', 'share', 'registry', 'main.xcd')
    try:
        with open(registry, encoding='utf-8') as f:
            text = f.read()
    except OSError:
        return None
    found = re.search(r'<prop oor:name="ooSetupVersion">\s*<value>([0-9.]+)</value>', text)
    return found.group(1) if found else None


def seed_profile(profile, version):
    # A new profile makes the office run its graphics self-test at every start: well over half of
    # its start-up time. The test runs only when the profile's last version is older than the
    # office, so the fresh profile is told it has seen this version.
    # No lock files: a save that fails (a full disk) leaves its lock beside the sheet, and the
    # office then refuses every later save of that sheet, room or not.
    items = ['<item oor:path="/org.openoffice.Office.Common/Misc">'
             '<prop oor:name="UseLocking" oor:op="fuse"><value>false</value></prop></item>\n']
    if version:
        items.append('<item oor:path="/org.openoffice.Setup/Product">'
                     '<prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>%s</value></prop>'
                     '</item>\n' % version)
    user = os.path.join(profile, 'user')
    os.makedirs(user, exist_ok=True)
    with open(os.path.join(user, 'registrymodifications.xcu'), 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<oor:items xmlns:oor="http://openoffice.org/2001/registry"'
                ' xmlns:xs="http://www.w3.org/2001/XMLSchema"'
                ' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
                + ''.join(items) + '</oor:items>\n')


def last_line(path):
    """The office's last word, leaving out its warning that Java is not there (it never is)."""
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            lines = [l.strip() for l in f if l.strip() and 'javaldx' not in l]
    except OSError:
        return ''
    return lines[-1] if lines else ''


def start_office(job):
    seed_profile(job['profile'], office_version(job['soffice']))
    log = open(job['officeLog'], 'w')
    office = subprocess.Popen(
        [job['soffice'], '--headless', '--invisible', '--norestore', '--nologo', '--nodefault',
         '--nolockcheck', '-env:UserInstallation=' + file_url(job['profile']),
         '--accept=pipe,name=' + job['pipe'] + ';urp;'],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        'com.sun.star.bridge.UnoUrlResolver', local)
    url = 'uno:pipe,name=' + job['pipe'] + ';urp;StarOffice.ComponentContext'
    while True:
        try:
            return office, resolver.resolve(url)
        except Exception:
            if office.poll() is not None:
                said = last_line(job['officeLog'])
                sys.stderr.write('the office ended with code %d before it answered%s\n'
                                 % (office.returncode, ': ' + said if said else ''))
                sys.exit(3)
            time.sleep(POLL_SECONDS)


class Sheet:
    def __init__(self, ctx):
        self.desktop = ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx)
        self.doc = None

    def apply(self, command):
        """The cells and page texts that came with a command, before the command itself."""
        if self.doc is None:
            return
        sheet = self.doc.Sheets.getByIndex(0)
        for row, col, text in command.get('cells', []):
            sheet.getCellByPosition(col - 1, row - 1).setString(text)
        page = command.get('page')
        if page is not None:
            style = self.doc.StyleFamilies.getByName('PageStyles').getByName(sheet.PageStyle)
            for on, attrs, text in (('HeaderIsOn', ('RightPageHeaderContent', 'LeftPageHeaderContent'), page[0]),
                                    ('FooterIsOn', ('RightPageFooterContent', 'LeftPageFooterContent'), page[1])):
                if text:
                    setattr(style, on, True)
                for attr in attrs:
                    content = getattr(style, attr)
                    content.CenterText.setString(text)
                    setattr(style, attr, content)

    def open(self, command):
        # Read-only: the template gets no lock file, so an office killed while it had the
        # template open cannot keep the next one from opening it (a lock left behind makes the
        # office refuse the file).
        self.doc = self.desktop.loadComponentFromURL(
            file_url(command['path']), '_blank', 0,
            (prop('Hidden', True), prop('ReadOnly', True), prop('MacroExecutionMode', 0)))
        if self.doc is None:
            raise RuntimeError('the office could not load it')
        if not hasattr(self.doc, 'Sheets'):
            self.doc.close(True)
            self.doc = None
            raise RuntimeError('it is not a spreadsheet')

    def print(self, command):
        if 'pdf' in command:
            self.doc.storeToURL(file_url(command['pdf']), (prop('FilterName', 'calc_pdf_Export'),))
            return
        self.doc.setPrinter((prop('Name', command['printer']),))
        names = [p.Value for p in self.doc.getPrinter() if p.Name == 'Name']
        if names != [command['printer']]:
            raise RuntimeError('the printer %s is unknown to LibreOffice' % command['printer'])
        self.doc.print((prop('Wait', True),))

    def save(self, command):
        self.doc.storeToURL(file_url(command['path']),
                            (prop('FilterName', 'MS Excel 97'), prop('Overwrite', True)))

    def close(self, command):
        if self.doc is not None:
            doc, self.doc = self.doc, None
            doc.close(True)


def main():
    with open(sys.argv[1], encoding='utf-8') as f:
        job = json.load(f)
    commands = queue.Queue()
    threading.Thread(target=read_commands, args=(commands,), daemon=True).start()
    office, ctx = start_office(job)
    sheet = Sheet(ctx)
    while True:
        command = commands.get()
        if command['cmd'] == 'quit':
            break
        try:
            if command['cmd'] not in ('open', 'print', 'save', 'close'):
                raise RuntimeError('unknown command ' + command['cmd'])
            sheet.apply(command)
            getattr(sheet, command['cmd'])(command)
            answer = {'ok': True}
        except Exception as e:
            answer = {'ok': False, 'error': str(e) or type(e).__name__}
        sys.stdout.write(json.dumps(answer) + '\n')
        sys.stdout.flush()
    try:
        sheet.close({})
        sheet.desktop.terminate()
    except Exception:
        pass  # the office may already be on its way out
    try:
        office.wait(timeout=5)
    except subprocess.TimeoutExpired:
        kill_group()


main()
