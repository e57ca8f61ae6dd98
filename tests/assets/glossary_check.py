#!/usr/bin/python3
"""Every language held to its glossary.

  glossary_check.py SOURCE_FOLDER [--plant]

assets/translations/glossary.ini names the game's terms and how each is
found in the English source texts; glossary_<language>.ini gives, for each
term, the one word that language uses:

  word    the word, as a translator looks it up
  forms   a regular expression that matches the word in every inflected
          form the language allows (case, number, gender, article: the
          endings are spelled out, so "cartes?" admits carte and cartes
          and nothing else); a text whose English source names the term
          must use one of them
  avoid   what the language must not say for it (another word for the same
          thing, a wrong gender, a spelling), in any text
  except  English sources (regular expressions) where the term means
          something the word does not translate ("Back to game": the
          program, not one game)

and in [language], "address" (the form of address) with "avoid" for the
other forms, and "typography" for marks the language sets otherwise. The check reads every translation (each plural form), the
rules topic of the language (both palettes' colour names) and its lines of
the desktop entry and the AppStream file. With --plant it plants one
inconsistency of each kind into copies of the files and fails unless the
check finds every one.
"""
import configparser
import os
import html
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = os.environ.get('GLOSSARY_LANGUAGES', 'en de fr es it nl pl pt_BR sv ru').split()
# The rules topic of each language, as the help file numbers them.
CONTEXTS = {language: number for number, language in enumerate(['de', 'en', 'fr', 'es', 'it', 'nl', 'pl', 'pt_BR', 'sv', 'ru'], 1)}


def read_ini(path):
    parser = configparser.RawConfigParser(comment_prefixes=('#',), inline_comment_prefixes=None, strict=True)
    parser.optionxform = str
    with open(path, encoding='utf-8') as file:
        parser.read_file(file)
    return parser


def text(element):
    out = element.text or ''
    for child in element:
        if child.tag == 'byte':
            out += chr(int(child.get('value').lstrip('x'), 16))
        out += child.tail or ''
    return out


def messages(folder, language):
    """(source, [translation forms]) of every text; English's are its sources."""
    found = []
    path = folder / f'trivolo_{"de" if language == "en" else language}.ts'
    for message in ET.parse(path).getroot().iter('message'):
        source = text(message.find('source'))
        comment = message.find('comment')
        if comment is not None:
            source += f' ({text(comment)})'
        translation = message.find('translation')
        if language == 'en':
            forms = [text(message.find('source'))]
        elif message.get('numerus') == 'yes':
            forms = [text(f) for f in translation.iter('numerusform')]
        else:
            forms = [text(translation)]
        found.append((source, forms))
    return found


def rules_topic(source, language):
    page = (source / 'assets' / 'help' / 'trivolo.html').read_text(encoding='utf-8')
    match = re.search(rf'<section id="context-{CONTEXTS[language]}"[^>]*>(.*?)</section>', page, re.S)
    if not match:
        return ''
    # Tags and line ends as plain blanks; no-break spaces stay what they are.
    topic = re.sub(r'<[^>]*>', ' ', match.group(1))
    return html.unescape(re.sub(r'[ \t\n]+', ' ', topic))


def store_texts(source, language):
    desktop = (source / 'assets' / 'trivolo.desktop').read_text(encoding='utf-8')
    key = '' if language == 'en' else f'[{language}]'
    texts = [line.split('=', 1)[1] for line in desktop.splitlines()
             if re.match(rf'(GenericName|Comment){re.escape(key)}=', line)]
    lang = '{http://www.w3.org/XML/1998/namespace}lang'
    root = ET.parse(source / 'packaging' / 'de.mollberg.trivolo.metainfo.xml').getroot()
    for element in root.iter():
        if element.tag in ('summary', 'p', 'caption') and (element.get(lang) or 'en') == language and element.text:
            texts.append(re.sub(r'[ \t\n]+', ' ', element.text.strip()))
    return texts


def check(source):
    folder = source / 'assets' / 'translations'
    terms = read_ini(folder / 'glossary.ini')
    fixed = {line.strip() for line in terms.get('fixed', 'sources').splitlines() if line.strip()}
    english_rules = rules_topic(source, 'en')
    failures = []
    for language in LANGUAGES:
        glossary = read_ini(folder / f'glossary_{language}.ini')
        avoid = []  # (what, pattern)
        if glossary.has_option('language', 'avoid'):
            avoid.append(('the form of address', re.compile(glossary.get('language', 'avoid'))))
        if glossary.has_option('language', 'typography'):
            avoid.append(('the typography', re.compile(glossary.get('language', 'typography'))))
        held = []  # (term, word, forms, exceptions)
        for term in glossary.sections():
            if term == 'language':
                continue
            if not terms.has_section(term):
                failures.append(f'{language}: the glossary has a term "{term}" that glossary.ini does not name')
                continue
            entry = glossary[term]
            if 'avoid' in entry:
                avoid.append((f'"{term}"', re.compile(entry['avoid'])))
            if 'forms' in entry:
                exceptions = [re.compile(line.strip()) for line in entry.get('except', '').splitlines() if line.strip()]
                held.append((term, entry.get('word', term), re.compile(entry['forms']), exceptions))

        def avoided(where, said):
            for what, pattern in avoid:
                hit = pattern.search(said)
                if hit:
                    failures.append(f'{language} {where}: "{hit.group(0)}" is not the glossary\'s word for {what}: {said!r}')

        for source_text, forms in messages(folder, language):
            if language in ('en', 'de') and re.sub(r' \(.*\)$', '', source_text).strip() in fixed:
                continue
            for form in forms:
                avoided(f'text {source_text!r}', form)
                for term, word, pattern, exceptions in held:
                    if re.search(terms.get(term, 'en'), re.sub(r' \(.*\)$', '', source_text)) \
                            and not any(e.search(source_text) for e in exceptions) and not pattern.search(form):
                        failures.append(f'{language} text {source_text!r}: {form!r} does not say "{word}" for {term}')
        topic = rules_topic(source, language)
        avoided('rules', topic)
        for term, word, pattern, exceptions in held:
            if re.search(terms.get(term, 'en'), english_rules) and not pattern.search(topic):
                failures.append(f'{language} rules: "{word}" ({term}) is not in the rules')
        for said in store_texts(source, language):
            avoided('store text', said)
    return failures


# One inconsistency of each kind: (language, file, text planted over, text
# planted, what the check must say).
PLANTS = [
    ('fr', 'assets/translations/trivolo_fr.ts', '>Temps d’entraînement&#xa0;:<', '>Temps d’exercice&#xa0;:<', '"exercice"'),
    ('nl', 'assets/translations/trivolo_nl.ts', '>Deze verdeling opnieuw spelen<', '>Dit spel opnieuw spelen<', 'does not say "verdeling"'),
    ('es', 'assets/translations/trivolo_es.ts', '<translation>llenos</translation>', '<translation>rellenos</translation>', 'does not say "lleno"'),
    ('ru', 'assets/help/trivolo.html', 'полоска слева от стола', 'полоса слева от стола', '"полоса"'),
    ('ru', 'assets/help/trivolo.html', 'Три карты образуют SET', 'Три карты образуют SETы', '"SETы"'),
    ('nl', 'assets/help/trivolo.html', 'elke SET', 'elk SET', '"elk SET"'),
    ('fr', 'packaging/de.mollberg.trivolo.metainfo.xml', 'Trouve trois cartes', 'Trouvez trois cartes', 'form of address'),
]


def plant(source):
    with tempfile.TemporaryDirectory() as work:
        copy = Path(work)
        for part in ('assets/translations', 'assets/help'):
            shutil.copytree(source / part, copy / part)
        (copy / 'packaging').mkdir()
        shutil.copy(source / 'packaging' / 'de.mollberg.trivolo.metainfo.xml', copy / 'packaging')
        shutil.copy(source / 'assets' / 'trivolo.desktop', copy / 'assets')
        for language, name, old, new, _ in PLANTS:
            path = copy / name
            content = path.read_text(encoding='utf-8')
            if old not in content:
                return [f'cannot plant into {name}: {old!r} is not there']
            path.write_text(content.replace(old, new, 1), encoding='utf-8')
        found = check(copy)
        missed = [f'the planted {language} {said} was not found' for language, _, _, _, said in PLANTS
                  if not any(f.startswith(language + ' ') and said in f for f in found)]
        for failure in found:
            print('found ' + failure)
        return missed


def main():
    source = Path(sys.argv[1])
    failures = plant(source) if '--plant' in sys.argv[2:] else check(source)
    for failure in failures:
        print('FAIL  ' + failure)
    if not failures:
        print('every language keeps to its glossary' + (' and every planted error was found' if '--plant' in sys.argv else ''))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
