= prologue 序章

= ticket 一封遲到的信
@bg harbour @bgm daily @se waves loop
渡輪靠岸時，我的口袋裡只有三樣東西：一把螺絲起子、半塊餅乾，和一封信。
# Not first, or it would pass unseen behind the dialog that explains how to read.
@title 序章 | 一封遲到的信
@cut letter bottom
「誠徵修鐘師一名。供食宿。務必準時。」郵戳上的日期，是一百年前。
柯林/laugh/in-right: 喂——那位小姐！再站在跳板上發呆，就要跟著船回去囉！
我: 啊，抱歉！請問子午鐘塔怎麼走？
柯林/smile: 抬頭。全城最高、最老、最不準的那一座就是。
@cast 柯林 菲力
菲力/surprised/in-right/surprise: 等等，那封信！那是我們郵局傳了四代都沒送到的那封！
柯林/wink: 遲到一百年的「務必準時」。歡迎來到子午港。

= ticket 第十三聲鐘響
@bg street @bgm daily
石板路一路向上。奇怪的是，每家店門口的鐘，都指著不同的時間。
@cut bread right
巴斯汀/smile: 新面孔呢。拿著，剛出爐的。空著肚子可爬不上那座塔。
我: 謝謝……請問現在到底幾點？
巴斯汀/sad/sweat: 這個嘛，最近我們都不太敢問這個問題。
@se bell @burst chime @bgm off
正午的鐘聲響了。十、十一、十二——
@se impact @shake rock @rattle @do 巴斯汀/surprised/shock
十三。
@tone mono @bgm tension
鴿子停在半空，噴泉凝成玻璃。整座城市，靜止了。
巴斯汀/surprised: 妳……妳怎麼還能動？

= ticket 靜止的城市
@bg street @tone mono @bgm tension
@se footsteps
沒有風，沒有聲音。只有一串腳步，不耐煩地朝我走來。
洛恩/angry/in-left: 巴斯汀，你又把什麼撿回來了？
@cast 洛恩 奧瑞爾
奧瑞爾/serious/in-right: 洛恩，不得無禮。能在靜止中行走的，除了我們，就只有一種人。
洛恩/surprised/question: ……修鐘師？就她？嘴角還沾著麵包屑耶。
@flash @tone off @se sparkle @bgm daily
顏色忽然流了回來。鴿子若無其事地飛走了。
奧瑞爾/smile/nod: 這次是一分鐘。修鐘師閣下，請隨我們來，大家等您很久了。
洛恩/no: 準確地說，是一百年。妳最好值得。

= ticket 守時人
@bg library @bgm night @fx light
塔的底層是一座圖書館。書堆上，有人睡得正香。
緹歐/no/in-bottom: 呼啊……是妳啊。我在夢裡見過妳，妳那時候比較高。
@cast 緹歐 伊凡德
伊凡德/serious: 一天有兩輪，一輪十二個鐘點。每個鐘點，由一人看守。
緹歐/smile: 那就是守時人。我守三點，他守一點。所以我們都很缺覺。
@cut book
伊凡德/no: 只要大鐘還在走，我們就不會老去，城裡的時間也會繼續流動。
我: 那如果，大鐘停了呢？
伊凡德/sad: ……妳剛才，已經看過了。

= ticket 聘用條件
@bg exchange @bgm daily
接著我被帶去簽約。契約書攤開來，一路垂到了地板上。
英格蘭姆/smile/shine: 月薪三十金幣，供食宿。若城市永久靜止，恕不支付遣散費。
我: 後面那一條，聽起來很不吉利。
@cast 英格蘭姆 哈洛
哈洛/serious/in-right: 簽名之前先伸手。脈搏每分鐘六十下，分秒不差……有意思。
哈洛/no: 妳的心跳和大鐘同步。這就是妳不會被靜止的原因。
英格蘭姆/wink: 也就是無可取代。早知道，我該等妳簽完再讓他說的。
我: 四十金幣。
英格蘭姆/laugh/note: 成交。我開始喜歡妳了。

= ticket 花與琴聲
@bg garden @bgm romance @fx petals
通往塔頂的階梯，要先穿過一座空中花園。
嘉斯柏/smile: 小心腳邊。春天的花和秋天的花一起開了，它們也很困惑。
@cut violin left
花架後傳來小提琴聲，在最動聽的地方，故意停了下來。
@cast 嘉斯柏 雷米
雷米/wink/note: 想聽下一句嗎？用妳的名字來換。
我: ……%NAME%。
雷米/laugh/sway: 好名字。不過樓上那位，大概早就知道了。
嘉斯柏/sad: 去見他吧。他每天都說自己沒在等人，然後在窗邊站一整天。

= ticket 大鐘之心
@bg hall @bgm night @se ticking loop @fx gears
三百六十五級階梯的盡頭，比房子還大的齒輪緩緩轉動著。
我閉上眼睛聽。在整齊的滴答聲底下，藏著一拍很輕、很寂寞的空白。
我: 你不是壞掉了……你是在等什麼，對不對？
？？？: 歷來看過它的工匠，都說它壞了。
@se ticking stop @bgm romance @flash
索倫/smile: 妳是第一個問它在等什麼的人。
索倫/no/nod: 我是索倫，守正午與午夜。那封信，是我寫的。
我: 對不起，我遲到了一百年。
索倫/shy: ……不。妳來得剛剛好。

= ticket 妳的時刻
@bg rooftop_dawn @bgm title @fx light
@se wind
隔天清晨，十二位守時人聚在塔頂。腳下的港口正一盞一盞熄燈。
索倫/serious: 十二個鐘點都已出現裂痕。要修好大鐘，得從其中一個開始。
@cut key top
索倫/no: 這是工房的鑰匙。還有，修鐘師需要一位搭檔，陪妳走進他的時刻。
@cast 洛恩 索倫 菲力
菲力/laugh/startle: 選我選我！我知道全城的捷徑！
洛恩/no: 先說好，我可沒有在期待。
@cast 索倫
索倫/smile: 不必急，%NAME%。我們什麼都缺，就是不缺耐心。
@cast @se bell @burst chime
鐘聲響起。我握緊鑰匙——我想走進的，是誰的時間呢？
@scenery white @beat 1
